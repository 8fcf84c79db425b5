#include "dialogs/PresetListDialog.h"

#include "dialogs/FStoreName.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "protocol/AnsiText.h"
#include "protocol/PresetListText.h"

#include <QPlainTextEdit>

PresetListDialog::PresetListDialog(EditorHost& host, const QString& formName, const char* titleKey,
                                   std::string initialText, int firstNumber, bool storeMode)
    : EditorForm(host, formName, {320, 480}),
      titleKey(titleKey),
      listText(std::move(initialText)),
      firstNumber(firstNumber),
      storeMode(storeMode),
      lPresetSelect(AddLabel("lPresetSelect", {16, 12, 288, 20})),
      vledPresetName(new QPlainTextEdit(this))
{
    vledPresetName->setObjectName("vledPresetName");
    vledPresetName->setGeometry(16, 40, 288, 384);
    vledPresetName->setReadOnly(true);
    connect(vledPresetName, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!showingList)
            vledPresetNameSelectCell(vledPresetName->textCursor().blockNumber() + 1);
    });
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
    showingList = true;
    vledPresetName->setPlainText(FromAnsiBytes({bytes, listText.size()}));
    showingList = false;
}

void PresetListDialog::vledPresetNameSelectCell(int gridRow)
{
    const int row = gridRow - 1;
    if (!nameDialog || row < 0 || row * static_cast<int>(PresetListLayout::RowSize) >= static_cast<int>(listText.size()))
        return;
    nameDialog->SetName(PresetNameOfRow(listText, row));
    nameDialog->SetPresetIndex(row);
    nameDialog->SetTitle(QString::fromStdString(PresetKey(firstNumber + row)) + QStringLiteral(" : "));
    nameDialog->SetStoreMode(storeMode);
    nameDialog->show();
}
