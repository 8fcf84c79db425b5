#include "dialogs/PresetListDialog.h"

#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "protocol/AnsiText.h"
#include "protocol/PresetListText.h"

#include <QPlainTextEdit>

PresetListDialog::PresetListDialog(EditorHost& host, const QString& formName, const char* titleKey,
                                   std::string initialText)
    : EditorForm(host, formName, {320, 480}),
      titleKey(titleKey),
      listText(std::move(initialText)),
      lPresetSelect(AddLabel("lPresetSelect", {16, 12, 288, 20})),
      vledPresetName(new QPlainTextEdit(this))
{
    vledPresetName->setObjectName("vledPresetName");
    vledPresetName->setGeometry(16, 40, 288, 384);
    vledPresetName->setReadOnly(true);
    vledPresetName->setFont(QFont(QStringLiteral("Noto Sans Mono CJK SC")));
    LBitmapButton* btnCancel = AddButton("btnCancel", {112, 436, 96, 28});
    btnCancel->OnClick = [this](QObject*) { CloseWith(mrCancel); };
    ShowList();
}

void PresetListDialog::FormShow()
{
    setWindowTitle(Sid(titleKey));
    lPresetSelect->SetCaption(Sid(titleKey));
    FindComponentAs<LBitmapButton>("btnCancel")->SetCaption(Sid("SID_CANCEL"));
}

void PresetListDialog::SetPresetName(int row, const PresetNameBytes& name)
{
    SplicePresetName(listText, row, name);
    ShowList();
}

void PresetListDialog::ShowList()
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(listText.data());
    vledPresetName->setPlainText(FromAnsiBytes({bytes, listText.size()}));
}
