/*
 * Stands in for the HID layer in tests. FakeHidBackend lists the plugged devices and opens each as
 * a single FakeHidHandle, which registers itself with its FakeHidDevice. A written report is
 * checked, held while writes are stalled, recorded, and then answered by the responder on the
 * handle's thread. Replies, read errors and list changes all arrive by queued calls, never from
 * inside the call that caused them.
 */
#include "support/FakeHid.h"

#include "platform/core/QueuedCall.h"
#include "simulator/Device.h"

#include <QTimer>

#include <algorithm>

namespace {

// Byte 5 of an output report is the frame's length field, and the frame is that value plus 8
// bytes: a field of 20 gives 28 bytes after the report ID.
constexpr std::size_t ReportLengthOffset = 5;
constexpr std::size_t FrameBytesBesideLength = 8;

} // namespace

// The device as its opener sees it.
class FakeHidHandle : public HidDevice {
public:
    FakeHidHandle(FakeHidDevice& device, Handlers handlers) : device(device), handlers(std::move(handlers))
    {
        // While this is set, IsOpen is true, Open refuses the device, and SendReport and FailRead
        // reach this handle.
        device.handle = this;
    }
    ~FakeHidHandle() override { device.handle = nullptr; }

    int OutputReportLength() const override { return FakeHidDevice::ReportLength; }
    bool WriteReport(std::span<const std::uint8_t> report) override { return device.Write(*this, report); }

    // From any thread: the device's answer to the report, on the opener's thread.
    void Answer(BSTM report)
    {
        // Runs on the thread that owns context. The report is already recorded, and with no
        // responder it goes unanswered.
        PostQueuedCall(context, [this, report = std::move(report)] {
            if (!device.responder)
                return;
            for (const FakeHidDevice::Input& input : device.responder(report))
                PostReport(input);
        });
    }

    void PostReport(const FakeHidDevice::Input& input)
    {
        // Because the timer is tied to context, a pending reply is dropped if the handle is
        // destroyed first.
        QTimer::singleShot(input.delay, &context, [this, data = input.data] {
            // The handler may free this handle; it runs from a copy.
            const auto report = handlers.report;
            report(0, data);
        });
    }
    void PostError(const HidReadError& error)
    {
        QMetaObject::invokeMethod(
            &context,
            [this, error] {
                const auto readError = handlers.readError;
                readError(error);
            },
            Qt::QueuedConnection);
    }

private:
    FakeHidDevice& device;
    Handlers handlers;
    QObject context;
};

FakeHidDevice::FakeHidDevice(QString path, std::uint16_t vendorId, std::uint16_t productId)
    : info{std::move(path), vendorId, productId}
{
}

void FakeHidDevice::Serve(zpt550sim::Device& device)
{
    responder = [&device](const BSTM& report) {
        // Drops the report ID and cuts by the length field, capped at the 64 bytes that follow it.
        const std::size_t size = std::min(report.size() - 1, report[ReportLengthOffset] + FrameBytesBesideLength);
        std::vector<Input> inputs;
        for (const zpt550sim::Outgoing& out : device.HandleFrame(std::span(report).subspan(1, size))) {
            // Each reply is repeated out.repeat times, and each copy is padded to at least 64
            // bytes.
            for (std::uint32_t copy = 0; copy < out.repeat; ++copy)
                inputs.push_back({InputReport(out.bytes, std::max<std::size_t>(64, out.bytes.size())), out.delay});
        }
        return inputs;
    };
}

std::vector<BSTM> FakeHidDevice::WrittenReports() const
{
    const std::lock_guard lock(mutex);
    // Returns a copy, so a test reads a snapshot while other threads keep writing.
    return written;
}

std::vector<BSTM> FakeHidDevice::WrittenFrames() const
{
    std::vector<BSTM> frames;
    for (const BSTM& report : WrittenReports()) {
        const std::size_t size = std::min(report.size() - 1, report[ReportLengthOffset] + FrameBytesBesideLength);
        frames.emplace_back(report.begin() + 1, report.begin() + 1 + static_cast<std::ptrdiff_t>(size));
    }
    return frames;
}

void FakeHidDevice::SendReport(const BSTM& data)
{
    if (handle != nullptr)
        handle->PostReport({data});
}

void FakeHidDevice::FailRead(const QString& message, bool gone)
{
    if (handle != nullptr)
        handle->PostError({message, gone});
}

void FakeHidDevice::ClearWritten()
{
    const std::lock_guard lock(mutex);
    written.clear();
}

void FakeHidDevice::StallWrites()
{
    const std::lock_guard lock(mutex);
    stalled = true;
}

void FakeHidDevice::ResumeWrites()
{
    {
        const std::lock_guard lock(mutex);
        stalled = false;
    }
    // Notified after the lock is released, so a waiting write can go on to record its report.
    resumed.notify_all();
}

bool FakeHidDevice::IsWriteStalled() const
{
    const std::lock_guard lock(mutex);
    return writeStalled;
}

bool FakeHidDevice::Write(FakeHidHandle& writer, std::span<const std::uint8_t> report)
{
    // Only 65-byte reports with report ID 0 are taken; any other report is refused without being
    // recorded.
    if (report.size() != static_cast<std::size_t>(ReportLength) || report.front() != 0)
        return false;
    BSTM taken(report.begin(), report.end());
    {
        std::unique_lock lock(mutex);
        // IsWriteStalled is true only while this write waits, and the predicate returns at once
        // when writes are not stalled.
        writeStalled = stalled;
        const bool taking = resumed.wait_for(lock, std::chrono::seconds(10), [this] { return !stalled; });
        writeStalled = false;
        // After ten seconds stalled, the write fails and its report is neither recorded nor
        // answered.
        if (!taking)
            return false;
        written.push_back(taken);
    }
    writer.Answer(std::move(taken));
    return true;
}

void FakeHidBackend::Plug(FakeHidDevice& device)
{
    devices.push_back(&device);
    TellWatcher();
}

void FakeHidBackend::Unplug(FakeHidDevice& device)
{
    devices.erase(std::remove(devices.begin(), devices.end(), &device), devices.end());
    // Queued before TellWatcher's call, so the open handle reports the loss first.
    device.FailRead(QStringLiteral("device disconnected"), true);
    TellWatcher();
}

std::vector<HidDeviceInfo> FakeHidBackend::Enumerate()
{
    std::vector<HidDeviceInfo> infos;
    for (const FakeHidDevice* device : devices)
        infos.push_back(device->Info());
    return infos;
}

std::unique_ptr<HidDevice> FakeHidBackend::Open(const QString& path, HidDevice::Handlers handlers)
{
    for (FakeHidDevice* device : devices) {
        // Only successful opens are counted, and an open device cannot be opened again, so a
        // second Open of the same path returns null.
        if (device->Info().path == path && device->IsOpenable() && !device->IsOpen()) {
            ++opened;
            return std::make_unique<FakeHidHandle>(*device, std::move(handlers));
        }
    }
    return nullptr;
}

void FakeHidBackend::TellWatcher()
{
    QMetaObject::invokeMethod(
        &context,
        [this] {
            // onChanged is read when the call runs, so a watcher set after the change still hears
            // it.
            if (onChanged)
                onChanged();
        },
        Qt::QueuedConnection);
}

BSTM InputReport(const BSTM& bytes, std::size_t length)
{
    // A reply longer than length keeps all its bytes, and a shorter one is zero-filled up to
    // length.
    BSTM report(std::max(length, bytes.size()), 0);
    std::copy(bytes.begin(), bytes.end(), report.begin());
    return report;
}
