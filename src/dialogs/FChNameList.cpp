#include "dialogs/FChNameList.h"

#include "dialogs/ChannelNameLayout.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "protocol/ChannelIndex.h"
#include "protocol/NameBytes.h"

namespace Layout = ChannelNameLayout;

namespace {

constexpr std::size_t EffectBox = 2 * ChannelIndex::ChannelsPerSide;
constexpr int NameLength = static_cast<int>(std::tuple_size_v<ChannelNameBytes>);

template <typename Widget>
Widget* AddControl(QWidget& parent, const QString& name, const QRect& geometry)
{
    auto* widget = new Widget(&parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

LEdit* AddNameBox(LGroupBox& group, const QString& name, int row)
{
    auto* box = AddControl<LEdit>(group, name, Layout::ListEdit(row));
    box->SetMaxLength(NameLength);
    return box;
}

} // namespace

TfmChNameList::TfmChNameList(EditorHost& host)
    : EditorForm(host, "fmChNameList", Layout::ListClient)
{
    using ChannelIndex::ChannelsPerSide;
    LGroupBox& inputs = *AddControl<LGroupBox>(*this, "gbInChNameList", Layout::ListInputs);
    // The effect bus's box lies under input H's and its caption beyond the group's visible part,
    // so the name is loaded and written back unseen. It takes no focus: typing into a box
    // nobody sees would change a name unnoticed.
    const int lastRow = ChannelsPerSide - 1;
    boxes[EffectBox] = AddNameBox(inputs, "edMatrixChNameEff", lastRow);
    boxes[EffectBox]->setFocusPolicy(Qt::NoFocus);
    QRect effectCaption = Layout::ListCaption(lastRow);
    effectCaption.moveLeft(Layout::ListEffectCaptionLeft);
    AddControl<LLabel>(inputs, "lbChNameListEff", effectCaption)->SetCaption(QStringLiteral("AUX"));

    LGroupBox& outputs = *AddControl<LGroupBox>(*this, "gbOutChNameList", Layout::ListOutputs);
    for (int row = 0; row < ChannelsPerSide; ++row) {
        const QString letter(QLatin1Char(static_cast<char>('A' + row)));
        AddControl<LLabel>(inputs, "lbChNameListIn" + letter, Layout::ListCaption(row))
            ->SetCaption(QStringLiteral("In%1").arg(row + 1));
        boxes[static_cast<std::size_t>(row)] = AddNameBox(inputs, "edMatrixChNameIn" + letter, row);
    }
    for (int row = 0; row < ChannelsPerSide; ++row) {
        const QString digit = QString::number(row + 1);
        AddControl<LLabel>(outputs, "lbChNameListOut" + digit, Layout::ListCaption(row))->SetCaption("Out" + digit);
        boxes[static_cast<std::size_t>(ChannelsPerSide + row)] = AddNameBox(outputs, "edMatrixChNameOut" + digit, row);
    }
    btnOK = AddButton("btnOK", Layout::ListOk);
    btnCancel = AddButton("btnCancel", Layout::ListCancel);
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    btnCancel->OnClick = [this](QObject*) { btnCancelClick(); };
    SetDialogButtons(btnOK, btnCancel);
}

int TfmChNameList::ChannelOfBox(std::size_t box)
{
    return box == EffectBox ? ChannelIndex::EffectChannel : static_cast<int>(box);
}

void TfmChNameList::FormShow()
{
    for (std::size_t box = 0; box < BoxCount; ++box) {
        shown[box] = NameText(host.GetChannelName(ChannelOfBox(box)));
        boxes[box]->setText(shown[box]);
    }
    setWindowTitle(Sid("SID_CH_NAME_LIST"));
    btnOK->SetCaption(Sid("SID_SET"));
    btnCancel->SetCaption(Sid("SID_EXIT"));
}

// Only a box whose text changed is written: re-encoding an unchanged one and comparing it with
// the stored bytes would overwrite a stored name the code page cannot read back with '?'.
void TfmChNameList::btnOKClick()
{
    for (std::size_t box = 0; box < BoxCount; ++box) {
        if (boxes[box]->text() == shown[box])
            continue;
        const ChannelNameBytes name = ToChannelNameBytes(boxes[box]->text());
        shown[box] = NameText(name);
        boxes[box]->setText(shown[box]);
        host.SetChannelName(ChannelOfBox(box), name);
    }
    CloseWith(mrOk);
}

void TfmChNameList::btnCancelClick()
{
    CloseWith(mrCancel);
}
