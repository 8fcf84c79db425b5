// The one door for commands to the processor, the open link's settings, and what the link
// reports back.

#include "mainwindow/TfmMain.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "platform/EscapedException.h"
#include "platform/LLabel.h"
#include "platform/ModalSeam.h"
#include "protocol/LCommProc.h"

void TfmMain::SendCommand(const LCmd& command, bool force)
{
    // Without a link every edit stays in the model: that is demo mode.
    if (!serialLink)
        return;
    serialLink->Submit(command.ToBytes(LCmd::ModeFrame), force);
}

void TfmMain::SetLinkTimeout(int ms)
{
    if (serialLink)
        serialLink->SetTimeout(ms);
}

void TfmMain::SetLinkResendCount(int count)
{
    if (serialLink)
        serialLink->SetRetries(count);
}

void TfmMain::SetKeepAliveSuppressed(bool suppressed)
{
    if (serialLink)
        serialLink->SetKeepAliveSuppressed(suppressed);
}

int TfmMain::GetLinkTimeout() const
{
    return serialLink ? serialLink->GetTimeout() : 0;
}

bool TfmMain::HasLink() const
{
    return serialLink != nullptr;
}

void TfmMain::SetDeviceId(int id)
{
    if (id == deviceId || id < 1 || id > 250)
        return;
    deviceId = id;
    FindComponentAs<LLabel>("lbShowIdNumber")->SetCaption(QStringLiteral("ID : %1").arg(id));
    if (dialogs.fmNetworkSetup)
        dialogs.fmNetworkSetup->ShowDeviceId();
    if (serialLink)
        serialLink->SetDeviceId(id);
}

void TfmMain::OnLinkFrame(const BSTM& frame, std::uint32_t, LinkGeneration generation)
{
    // A frame of a link closed since belongs to no exchange of the open one.
    if (!serialLink || serialLink->GetGeneration() != generation)
        return;
    // The link waits for this call to return: nothing may escape it.
    RunGuarded([&] { HandleDeviceReply(frame); });
}

void TfmMain::OnLinkEvent(LinkEventCode code, int, LinkGeneration generation)
{
    if (!serialLink || serialLink->GetGeneration() != generation)
        return;
    RunGuarded([&] { HandleLinkLost(code); });
}

void TfmMain::HandleLinkLost(LinkEventCode code)
{
    if (code == LinkEventCode::LinkNoReply && probing) {
        // The probe went unanswered: this attempt failed, the scan goes on with the next one.
        CloseLinks();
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
