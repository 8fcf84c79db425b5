// The one door for commands to the processor, the open link's settings, and what the link
// reports back.

#include "mainwindow/TfmMain.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "platform/EscapedException.h"
#include "platform/LLabel.h"
#include "platform/ModalSeam.h"
#include "protocol/LCommProc.h"
#include "protocol/LNetProc.h"
#include "protocol/LUsbProc.h"

template <class Action>
void TfmMain::WithOpenLink(Action action)
{
    if (serialLink)
        action(*serialLink);
    else if (usbLink)
        action(*usbLink);
    else if (netLink)
        action(*netLink);
}

LinkSession* TfmMain::OpenLink() const
{
    if (serialLink)
        return serialLink.get();
    if (usbLink)
        return usbLink.get();
    return netLink.get();
}

void TfmMain::SendCommand(const LCmd& command, bool force)
{
    // Without a link every edit stays in the model: that is demo mode.
    WithOpenLink([&](auto& link) {
        awaitedReply.OnRequest(command);
        link.Submit(command.ToBytes(LCmd::ModeFrame), force);
    });
}

void TfmMain::SetLinkTimeout(int ms)
{
    if (LinkSession* link = OpenLink())
        link->SetTimeout(ms);
}

void TfmMain::SetLinkResendCount(int count)
{
    if (LinkSession* link = OpenLink())
        link->SetRetries(count);
}

void TfmMain::SetKeepAliveSuppressed(bool suppressed)
{
    WithOpenLink([&](auto& link) { link.SetKeepAliveSuppressed(suppressed); });
}

BSTM TfmMain::FrameInFlight() const
{
    if (serialLink)
        return serialLink->FrameInFlight();
    if (usbLink)
        return usbLink->FrameInFlight();
    return netLink ? netLink->FrameInFlight() : BSTM{};
}

int TfmMain::GetLinkTimeout() const
{
    const LinkSession* link = OpenLink();
    return link ? link->GetTimeout() : 0;
}

bool TfmMain::HasLink() const
{
    return OpenLink() != nullptr;
}

void TfmMain::SetDeviceId(int id)
{
    if (id == deviceId || id < 1 || id > 250)
        return;
    deviceId = id;
    FindComponentAs<LLabel>("lbShowIdNumber")->SetCaption(QStringLiteral("ID : %1").arg(id));
    if (dialogs.fmNetworkSetup)
        dialogs.fmNetworkSetup->ShowDeviceId();
    WithOpenLink([&](auto& link) { link.SetDeviceId(id); });
}

FrameUse TfmMain::OnLinkFrame(const BSTM& frame, std::uint32_t, LinkGeneration generation)
{
    // A frame of a link closed since belongs to no exchange of the open one.
    const LinkSession* link = OpenLink();
    if (!link || link->GetGeneration() != generation)
        return FrameUse::Answer;
    // The link waits for this call to return: nothing may escape it.
    FrameUse use = FrameUse::Answer;
    RunGuarded([&] { use = HandleDeviceReply(frame); });
    return use;
}

void TfmMain::OnLinkEvent(LinkEventCode code, int, LinkGeneration generation)
{
    const LinkSession* link = OpenLink();
    if (!link || link->GetGeneration() != generation)
        return;
    RunGuarded([&] { HandleLinkLost(code); });
}

void TfmMain::HandleLinkLost(LinkEventCode code)
{
    if (code == LinkEventCode::LinkNoReply && probing) {
        // The probe went unanswered: this attempt failed, the scan goes on with the next one.
        if (!CloseLink(serialLink) && !CloseLink(usbLink))
            CloseLink(netLink);
        if (dialogs.fmNetwork)
            dialogs.fmNetwork->ReportAttempt(false);
    }
    if (!connected)
        return;
    GoOffline();
    if (!dialogs.fmNetwork)
        return;
    dialogs.fmNetwork->ResetScanProgress();
    dialogs.fmNetwork->ReportLinkBroken();
    ShowModal(*dialogs.fmNetwork);
}
