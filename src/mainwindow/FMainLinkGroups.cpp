// Link groups and channel copy as the link and copy dialogs reach them.

#include "mainwindow/TfmMain.h"

#include "pages/ChannelNames.h"
#include "platform/LBitmapButton.h"
#include "protocol/ChannelIndex.h"
#include "protocol/CommandCode.h"
#include "protocol/LUnitControl.h"

int TfmMain::GetLinkMask(int channel) const
{
    return unitControl->GetLinkMask(channel);
}

void TfmMain::SetLinkGroup(int channel, int mask)
{
    // Only 16 bits are kept: a mask of 0x10001 is stored as 0x0001.
    unitControl->SetLinkGroup(channel, static_cast<std::uint16_t>(mask));
}

int TfmMain::LinkGroupOf(int channel) const
{
    return unitControl->MemberMask(channel);
}

void TfmMain::ShowLinkCaption(int leader, int member)
{
    auto* button = FindComponentAs<LBitmapButton>("rzbMenu" + ChannelSuffix(member));
    if (!button)
        return;
    // The leader's side picks the In or Out prefix. The leader shows its own name, such as "In3";
    // a member with side index 5 linked to leader index 2 shows "6=3".
    const bool outputs = leader >= ChannelIndex::FirstOutput;
    const int leaderNumber = IndexInSide(leader) + 1;
    if (leader == member)
        button->SetCaption((outputs ? QStringLiteral("Out%1") : QStringLiteral("In%1")).arg(leaderNumber));
    else
        button->SetCaption(QStringLiteral("%1=%2").arg(IndexInSide(member) + 1).arg(leaderNumber));
}

// Connected, the processor copies and its acknowledgement of a re-read brings the model back;
// copying here as well would show values the processor may not hold.
void TfmMain::CopyChannel(int source, int destination, bool refresh)
{
    if (source == destination)
        return;
    if (connected) {
        if (refresh)
            SetAckState(AckState::AckReread);
        SendCommand(CM_MCS_CMD(GetDeviceId(), CommandCode::CM_MCS_COPY_CHANNEL, source, destination), true);
        return;
    }
    // Offline, the copy goes to every member of the destination's link group, not only to the
    // destination itself.
    unitControl->ForEachMember(destination, [&](int member) { unitControl->CopyChannel(source, member); });
    if (refresh)
        RefreshFromUnit();
}

void TfmMain::ResyncAfterLink()
{
    if (!connected) {
        RefreshFromUnit();
        return;
    }
    // Polling stops while the model is re-read; the forced keep-alive is the command whose
    // acknowledgement the AckReread state waits for.
    tmInLevelDet.SetEnabled(false);
    SetAckState(AckState::AckReread);
    SendCommand(CM_MCS_CMD(GetDeviceId(), CommandCode::CM_MCS_KEEP_ALIVE), true);
    rzbMenuLink->setFocus();
}

void TfmMain::ShowGainPage()
{
    auto* button = FindComponentAs<LBitmapButton>(QStringLiteral("rzbMenuGain"));
    // Click runs the page's handler, and SetDown keeps the button drawn as pressed.
    button->Click();
    button->SetDown(true);
}
