// The main window's USB side: the processor's HID device it holds, the USB attempt of the
// scan, and what becomes of a connection when the device goes away.

#include "mainwindow/TfmMain.h"

#include "dialogs/FHidData.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "platform/LLabel.h"
#include "platform/ModalSeam.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUsbProc.h"

namespace {

// The USB link answers within a report's turnaround; the link's silent waits after the last
// resend give a slow processor its chance.
constexpr int UsbProbeTimeoutMs = 100;
// Geometry of the status label inside the preset box rzgPreset.
constexpr QRect StatusLabel{880, 14, 96, 20};
const QString DetectHidText = QStringLiteral("Detect HID");
const QString OffLineText = QStringLiteral("OffLine");

} // namespace

void TfmMain::CreateLinkCarriers()
{
    // The trace sink is null when the HID data dialog does not exist, and the carriers then get no
    // trace.
    TraceSink* trace = dialogs.fmHidData ? &dialogs.fmHidData->Sink() : nullptr;
    // OnHidDeviceHeld and OnHidDeviceRemoved dereference the lbStatus lookup without a check. The
    // label is therefore created before the USB carrier is made and enumerates.
    auto* lbStatus = new LLabel(FindComponentAs<QWidget>("rzgPreset"));
    lbStatus->setObjectName("lbStatus");
    lbStatus->setGeometry(StatusLabel);
    lbStatus->show();
    usbCarrier = std::make_unique<UsbCarrier>(*hidBackend, static_cast<UsbCarrierListener&>(*this), trace);
    netCarrier = std::make_unique<NetCarrier>(static_cast<NetCarrierListener&>(*this), trace);
    netCarrier->SetPort(static_cast<quint16>(environment.devicePort));
    usbCarrier->Enumerate();
}

bool TfmMain::HasUsbDevice() const
{
    return usbCarrier && usbCarrier->IsDeviceHeld();
}

void TfmMain::ReopenHidDevice()
{
    if (!usbCarrier)
        return;
    usbCarrier->Enumerate();
    usbCarrier->ReopenDevice();
}

void TfmMain::OpenUsbLink()
{
    // Marks the editor disconnected and closes any earlier USB link before a new one is made, so
    // only one exists at a time.
    connected = false;
    ResetTransferState();
    CloseLink(usbLink);
    if (!usbCarrier)
        return;
    usbLink = std::make_unique<LUsbProc>(*this, deviceId, *usbCarrier);
    // A failed open drops the link and reports a failed attempt to the scan dialog. A successful
    // one is only probed here; connection is not yet established.
    if (!usbLink->Open()) {
        usbLink.reset();
        if (dialogs.fmNetwork)
            dialogs.fmNetwork->ReportAttempt(false);
        return;
    }
    StartProbe(UsbProbeTimeoutMs);
}

void TfmMain::OnDeviceAddressReply(std::span<const std::uint8_t> payload)
{
    // The four bytes are taken big-endian: bytes 192, 168, 1, 10 give 0xC0A8010A.
    deviceIp = std::uint32_t{payload[0]} << 24 | std::uint32_t{payload[1]} << 16 | std::uint32_t{payload[2]} << 8 |
               std::uint32_t{payload[3]};
    if (dialogs.fmNetworkSetup)
        dialogs.fmNetworkSetup->ShowDeviceIp();
    // Showing the address is followed by a request for preset name 0, which continues the reading
    // chain.
    SendCommand(CM_MCS_CMD(GetDeviceId(), CommandCode::CM_MCS_READ_PRESET_NAME, 0), true);
}

void TfmMain::OnHidDeviceHeld()
{
    FindComponentAs<LLabel>("lbStatus")->SetCaption(DetectHidText);
}

void TfmMain::OnHidDeviceRemoved()
{
    auto* lbStatus = FindComponentAs<LLabel>("lbStatus");
    // The caption turns to OffLine only while the window is visible and still shows the detected
    // text, so other captions are left alone.
    if (isVisible() && lbStatus->GetCaption() == DetectHidText)
        lbStatus->SetCaption(OffLineText);
    // An open USB link is not closed here; the disconnect timer is enabled to do it.
    if (usbLink)
        tmDisconnect.SetEnabled(true);
}

void TfmMain::OnHidReadError(const QString& message)
{
    ShowMessage(this, message, windowTitle(), MessageButtons::Ok, MessageKind::Information);
}
