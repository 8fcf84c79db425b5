// Channel names: the name labels of the block diagram and the page buttons' hints show them,
// the model keeps them, and the name dialogs change them.

#include "mainwindow/TfmMain.h"

#include "dialogs/FChannelName.h"
#include "pages/ChannelNames.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"

ChannelNameBytes TfmMain::GetChannelName(int channel) const
{
    return unitControl->GetChannelName(channel);
}

void TfmMain::SetChannelName(int channel, const ChannelNameBytes& name)
{
    if (ShowNameText(channel, NameText(name)))
        unitControl->SetChannelName(channel, name);
}

void TfmMain::ShowChannelName(int channel)
{
    ShowNameText(channel, NameText(unitControl->GetChannelName(channel)));
}

bool TfmMain::ShowNameText(int channel, const QString& text)
{
    const QString suffix = ChannelSuffix(channel);
    auto* label = FindComponentAs<LLabel>("lbMatrixChName" + suffix);
    auto* pageButton = FindComponentAs<LBitmapButton>("rzbMenu" + suffix);
    if (!label || !pageButton)
        return false;
    label->SetCaption(text);
    pageButton->setToolTip(text);
    return true;
}

void TfmMain::EditChannelName(int channel, const QString& name)
{
    TfmChannelName* dialog = dialogs.fmChannelName.get();
    if (!dialog)
        return;
    dialog->SetChannel(channel);
    dialog->SetName(ToChannelNameBytes(name));
    ShowDialogModal(dialog);
}
