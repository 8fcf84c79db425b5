/*
 * Finds the processor's USB HID device in the backend's device list, keeps it open with a report
 * writer, and carries the attached link's frames over it. The constructor makes every device-list
 * change re-run Enumerate. Enumerate either confirms that the held device's path is still listed,
 * or releases it, tells the listener, and then tries to hold another matching device. Hold opens a
 * device with callbacks that send input reports to OnReport and read failures to OnReadError, and
 * Release undoes it. WriteFrame and OnReport do nothing while no link is attached.
 */
#include "protocol/UsbCarrier.h"

#include "platform/core/CFormat.h"
#include "protocol/HidReports.h"
#include "protocol/LCarriedLink.h"
#include "protocol/TrafficLine.h"

#include <QtDebug>

#include <algorithm>

namespace {

// A device counts as the processor only when both IDs match; which of several such devices is used
// is decided by path elsewhere.
bool IsProcessor(const HidDeviceInfo& info)
{
    return info.vendorId == UsbCarrier::VendorId && info.productId == UsbCarrier::ProductId;
}

} // namespace

UsbCarrier::UsbCarrier(HidBackend& backend, UsbCarrierListener& listener, TraceSink* trace)
    : LinkCarrier(trace), backend(backend), listener(listener)
{
    // The first look is left to the owner: this only registers Enumerate for later changes to the
    // list.
    backend.WatchDeviceList([this] { Enumerate(); });
}

void UsbCarrier::Enumerate()
{
    const std::vector<HidDeviceInfo> devices = backend.Enumerate();
    // With a device held, only its disappearance matters: if its path is still listed, the method
    // returns and ignores any other matching devices that appeared.
    if (device) {
        const bool present = std::any_of(devices.begin(), devices.end(), [this](const HidDeviceInfo& info) {
            return IsProcessor(info) && info.path == devicePath;
        });
        if (present)
            return;
        Release();
        listener.OnHidDeviceRemoved();
    }
    // Walking the list backwards makes the last listed matching device the one held; when Hold
    // fails on one, the loop moves on to the one listed before it.
    for (auto info = devices.rbegin(); info != devices.rend(); ++info) {
        if (IsProcessor(*info) && Hold(info->path)) {
            listener.OnHidDeviceHeld();
            return;
        }
    }
}

void UsbCarrier::ReopenDevice()
{
    if (!device)
        return;
    // The path is copied first because Release clears devicePath.
    const QString path = devicePath;
    Release();
    // A failed reopen leaves nothing held, so the owner hears the same news as for an unplugged
    // device.
    if (!Hold(path))
        listener.OnHidDeviceRemoved();
}

bool UsbCarrier::Hold(const QString& path)
{
    // Both callbacks capture this carrier, so reports and read errors from this device arrive at
    // OnReport and OnReadError.
    device = backend.Open(path, {[this](std::uint8_t reportId, const BSTM& data) { OnReport(reportId, data); },
                                 [this](const HidReadError& error) { OnReadError(error); }});
    if (!device)
        return false;
    writer = std::make_unique<HidReportWriter>(*device);
    // A writer that fails to start undoes the open, so the device is never held without a running
    // writer.
    if (!writer->Start()) {
        Release();
        return false;
    }
    devicePath = path;
    // Each newly held device may report one read error of its own.
    readErrorReported = false;
    return true;
}

void UsbCarrier::Release()
{
    // The writer is reset before the device it writes to is closed.
    writer.reset();
    device.reset();
    devicePath.clear();
}

void UsbCarrier::WriteFrame(const BSTM& frame)
{
    if (AttachedLink() == nullptr || !device)
        return;
    // An empty result means the frame does not fit the device's output report length; the warning
    // and early return below handle that.
    const BSTM report = OutputReport(frame, device->OutputReportLength());
    if (report.empty()) {
        qWarning("USB link: a frame of %zu bytes does not fit the device's output report of %d bytes", frame.size(),
                 device->OutputReportLength());
        return;
    }
    // A resend of a report that still waits to go out is neither queued nor logged again.
    if (writer->Write(report))
        Trace([&] { return SentTrafficLine(FormatC("USB W %02X  ", report.front()), frame); });
}

void UsbCarrier::OnReport(std::uint8_t reportId, const BSTM& data)
{
    LCarriedLink* link = AttachedLink();
    if (link == nullptr)
        return;
    // The report is traced before any frame is taken from it, so reports that carry no frame still
    // appear in the traffic log.
    Trace([&] { return ReceivedTrafficLine(FormatC("USB R %02X  ", reportId), LoggedReportBytes(data)); });
    // Only an input report that yields a frame reaches the link.
    if (std::optional<BSTM> frame = FrameOfInputReport(data))
        link->OnReceive(*frame);
}

void UsbCarrier::OnReadError(const HidReadError& error)
{
    // A vanished device is released and reported as removed, unlike other read errors.
    if (error.deviceGone) {
        Release();
        listener.OnHidDeviceRemoved();
        return;
    }
    // Other read errors reach the listener once per held device; Hold resets the flag.
    if (readErrorReported)
        return;
    readErrorReported = true;
    listener.OnHidReadError(QStringLiteral("READ ERROR: ") + error.message);
}
