// The main window's side of a connection: opening a link for an attempt of the scan, the
// probe, the identity check, the panel lock, the read-out of the whole unit, and going offline.
// Each reply handler sends the next request.

#include "mainwindow/TfmMain.h"

#include "dialogs/FHidData.h"
#include "dialogs/FInformation.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FProcess.h"
#include "mainwindow/IdentityCheck.h"
#include "mainwindow/ProgramCaption.h"
#include "platform/LBitmapButton.h"
#include "platform/ModalSeam.h"
#include "protocol/ChannelIndex.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LCommProc.h"
#include "protocol/LNetProc.h"
#include "protocol/LUsbProc.h"
#include "protocol/LUnitControl.h"
#include "protocol/UnitImageLayout.h"

#include <QTimer>

namespace {

namespace Code = CommandCode;

constexpr int SerialProbeTimeoutMs = 1000;
constexpr int ProbeResends = 3;
constexpr int ExchangeTimeoutMs = 5000;
constexpr int ExchangeResends = 2;
constexpr int OnlineTimeoutMs = 1000;
constexpr int UsbOnlineTimeoutMs = 5000;
constexpr int SerialLockPromptMs = 100;
// Over the network the prompt waits for the socket to pass the lock status's neighbours.
constexpr int NetworkLockPromptMs = 1200;
constexpr std::size_t LockStatusByte = 5;

constexpr int ImageChunkCount = static_cast<int>(LUnitControl::ChunkCount);
constexpr int LastImageChunk = ImageChunkCount - 1;

} // namespace

void TfmMain::ResetTransferState()
{
    // Nothing an earlier link left half done may carry over to the next processor.
    ackState = AckState::AckIdle;
    awaitedReply.Clear();
    operation = 0;
    uploadPreset = 0;
    downloadPreset = 0;
}

void TfmMain::OpenSerialLink()
{
    connected = false;
    ResetTransferState();
    CloseLink(serialLink);
    serialLink = std::make_unique<LCommProc>(*this, deviceId, dialogs.fmHidData ? &dialogs.fmHidData->Sink() : nullptr);
    if (!serialLink->Open(comPortName, LComm::LinkBaudRate, 8, LComm::NoParity, LComm::OneStopBit)) {
        qWarning("serial port %s: %s", qPrintable(comPortName), qPrintable(serialLink->OpenError()));
        serialLink.reset();
        if (dialogs.fmNetwork)
            dialogs.fmNetwork->ReportLinkBroken();
        return;
    }
    StartProbe(SerialProbeTimeoutMs);
}

void TfmMain::StartProbe(int timeoutMs)
{
    SetLinkTimeout(timeoutMs);
    SetLinkResendCount(ProbeResends);
    probing = true;
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_CONNECT), true);
}

void TfmMain::OnProbeReply()
{
    probing = false;
    connected = true;
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_IDENTITY), true);
    SetKeepAliveSuppressed(false);
    SetLinkResendCount(ExchangeResends);
    SetLinkTimeout(ExchangeTimeoutMs);
}

void TfmMain::OnIdentityReply(std::span<const std::uint8_t> payload)
{
    if (const char* errorKey = IdentityErrorKey(payload))
        RefuseIdentity(errorKey);
    else
        AcceptIdentity();
}

void TfmMain::RefuseIdentity(const char* errorKey)
{
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_DISCONNECT), true);
    SetKeepAliveSuppressed(true);
    if (dialogs.fmNetwork)
        dialogs.fmNetwork->hide();
    if (dialogs.fmInformation)
        dialogs.fmInformation->SetMessage(GetSidText(QString::fromLatin1(errorKey)));
    connected = false;
    // Shown once this reply is handled, so the link is free to send the disconnect meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (dialogs.fmInformation)
            ShowModal(*dialogs.fmInformation);
        tmDisconnect.SetEnabled(true);
    });
}

void TfmMain::AcceptIdentity()
{
    SetLinkButtonCaption("SID_ONLINE");
    SetConnectCaption("SID_DISCONNECT");
    SetProgramTitle(ConnectedPortText());
    rzbMenuLink->SetDown(true);
    online = true;
    SetLinkTimeout(usbLink ? UsbOnlineTimeoutMs : OnlineTimeoutMs);
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_LOCK_STATUS), true);
}

void TfmMain::OnLockStatusReply(std::span<const std::uint8_t> payload)
{
    if (payload[LockStatusByte] == 0) {
        SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_PRESET_FLAGS), false);
        return;
    }
    // The panel is locked: the unlock prompt continues the read-out once the processor accepts
    // the password.
    if (!SetAckState(AckState::AckUnlockPrompt))
        return;
    tmLockPrompt.SetInterval(netLink ? NetworkLockPromptMs : SerialLockPromptMs);
    tmLockPrompt.SetEnabled(true);
}

void TfmMain::tmLockPromptTimer()
{
    tmLockPrompt.SetEnabled(false);
    if (ackState != AckState::AckUnlockPrompt || !dialogs.fmLockPassWord || dialogs.fmLockPassWord->isVisible())
        return;
    ShowModal(*dialogs.fmLockPassWord);
}

void TfmMain::OnPresetFlagsReply(std::span<const std::uint8_t> payload)
{
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_CURRENT_PRESET), true);
    unitControl->ApplyPresetFlags(payload);
    unitControl->ResetPresetNameLists();
    if (dialogs.fmProcess)
        dialogs.fmProcess->Begin(GetSidText("SID_UPLOAD_PARAMETER"), ImageChunkCount);
    tmProcessShow.SetEnabled(true);
}

void TfmMain::tmProcessShowTimer()
{
    tmProcessShow.SetEnabled(false);
    // An operation that has ended already leaves nothing to show.
    if (!dialogs.fmProcess || !dialogs.fmProcess->IsRunning() || dialogs.fmProcess->isVisible())
        return;
    ShowModal(*dialogs.fmProcess);
}

void TfmMain::OnCurrentPresetReply(std::uint8_t preset)
{
    currentPreset = preset;
    if (usbLink)
        SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_DEVICE_IP), true);
    else
        SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_READ_PRESET_NAME, 0), true);
}

void TfmMain::OnPresetNameReply(std::span<const std::uint8_t> payload)
{
    const int index = payload[0];
    // Only the 21 names asked for; anything else would be read as a preset that does not exist.
    if (index >= ChannelIndex::PresetCount)
        return;
    const int presetNumber = index + 1;
    unitControl->ShowPresetName(presetNumber, payload);
    if (presetNumber == currentPreset)
        unitControl->ApplyPresetName(payload.subspan(1, UnitImageLayout::PresetNameSize));
    if (presetNumber < ChannelIndex::PresetCount)
        SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_READ_PRESET_NAME, static_cast<std::uint32_t>(presetNumber)),
                    true);
    else
        SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_GROUP_TABLE, 0), true);
}

void TfmMain::OnGroupTableReply(std::span<const std::uint8_t> payload)
{
    unitControl->ApplyGroupTable(payload);
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_READ_IMAGE, 0), true);
}

void TfmMain::OnImageChunkReply(std::uint8_t deviceIdOfReply, std::span<const std::uint8_t> payload)
{
    GoToDocumentsFolder();
    unitControl->ApplyImageChunk(payload);
    const int chunk = payload[0];
    if (chunk >= LastImageChunk) {
        EndReadOut();
        return;
    }
    SendCommand(CM_MCS_CMD(deviceIdOfReply, Code::CM_MCS_READ_IMAGE, static_cast<std::uint32_t>(chunk + 1)), true);
    if (dialogs.fmProcess)
        dialogs.fmProcess->SetPosition(chunk);
}

void TfmMain::EndReadOut()
{
    if (dialogs.fmProcess)
        dialogs.fmProcess->SetToMaximum();
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_KEEP_ALIVE), false);
    FinishProgress();
    RefreshFromUnit();
    tmInLevelDet.SetEnabled(true);
    EnableLinkControls();
    rzbMenuLink->SetDown(false);
    rzbMenuLink->SetDown(true);
}

void TfmMain::GoOffline()
{
    const bool networkHeld = netLink != nullptr;
    CloseLinks();
    if (networkHeld && netCarrier && netCarrier->IsActive())
        netCarrier->SetActive(false);
    const bool presetFileCutShort = operation == TransferPresetFile;
    ResetTransferState();
    // The model holds the file already; the window shows what the model holds.
    if (presetFileCutShort)
        RefreshFromUnit();
    // The link closed was that of a failed attempt: the window was never online.
    if (dialogs.fmNetwork && !dialogs.fmNetwork->AttemptSucceeded())
        return;
    GoToDocumentsFolder();
    connected = false;
    // A device plugged in while the window was online is found now.
    if (usbCarrier)
        usbCarrier->Enumerate();
    SetConnectCaption("SID_CONNECT");
    SetLinkButtonCaption("SID_OFFLINE");
    SetProgramTitle({});
    EnableLinkControls();
    rzbMenuLink->SetDown(false);
    online = false;
    setEnabled(true);
    tmInLevelDet.SetEnabled(false);
    ClearLevelMeters();
}

void TfmMain::rzbMenuLinkClick()
{
    rzbMenuLink->setEnabled(false);
    SetConnectEnabled(false);
    rzbMenuLink->SetDown(false);
    if (online) {
        SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_DISCONNECT), true);
        SetConnectCaption("SID_CONNECT");
        tmDisconnect.SetEnabled(true);
        return;
    }
    if (!dialogs.fmNetwork)
        return;
    dialogs.fmNetwork->btnOKClick();
    SetConnectCaption("SID_DISCONNECT");
    ShowModal(*dialogs.fmNetwork);
}

void TfmMain::tmStartConnectTimer()
{
    tmStartConnect.SetEnabled(false);
    rzbMenuLink->Click();
}

void TfmMain::tmDisconnectTimer()
{
    tmDisconnect.SetEnabled(false);
    if (!HasLink())
        return;
    GoOffline();
    if (dialogs.fmNetwork)
        dialogs.fmNetwork->ReportLinkBroken();
}

void TfmMain::tmComScanTimer()
{
    tmComScan.SetEnabled(false);
    // Another processor answered: during a scan that ends the attempt; otherwise it is ignored.
    if (!dialogs.fmNetwork || !dialogs.fmNetwork->isVisible())
        return;
    for (const bool closed : {CloseLink(serialLink), CloseLink(usbLink), CloseLink(netLink)})
        if (closed)
            dialogs.fmNetwork->ReportAttempt(false);
}

void TfmMain::SetProgramTitle(const QString& connectedPort)
{
    QString title = ProgramCaption();
    if (!connectedPort.isEmpty())
        title += QStringLiteral("    Connected Port => ") + connectedPort;
    setWindowTitle(title);
}
