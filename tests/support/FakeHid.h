#pragma once

#include "platform/core/HidBackend.h"
#include "protocol/LCmd.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace zpt550sim {
class Device;
}

class FakeHidHandle;

// A HID device on the fake bus: it keeps every output report written to it and answers with
// input reports, which reach the opener by queued call as a reader thread would post them.
// Reports may be written from any thread; the responder runs on the opener's thread.
class FakeHidDevice {
public:
    struct Input {
        // The data after the report ID.
        BSTM data;
        std::chrono::milliseconds delay{0};
    };
    using Responder = std::function<std::vector<Input>(const BSTM& outputReport)>;

    static constexpr int ReportLength = 65;

    // Outlives whatever holds it open.
    FakeHidDevice(QString path, std::uint16_t vendorId, std::uint16_t productId);

    FakeHidDevice(const FakeHidDevice&) = delete;
    FakeHidDevice& operator=(const FakeHidDevice&) = delete;

    HidDeviceInfo Info() const { return info; }
    void SetResponder(Responder responder) { this->responder = std::move(responder); }
    // Answers as the simulated processor does, each reply in an input report of 64 bytes.
    void Serve(zpt550sim::Device& device);
    // Refuses to be opened, as a device in use or without permission.
    void SetOpenable(bool value) { openable = value; }
    bool IsOpenable() const { return openable; }
    bool IsOpen() const { return handle != nullptr; }

    std::vector<BSTM> WrittenReports() const;
    // The frames the written reports carry, cut by the length byte.
    std::vector<BSTM> WrittenFrames() const;
    void ClearWritten();

    // Writes wait until ResumeWrites, as to a device that does not take its reports; a write
    // gives up after ten seconds, so that a broken test fails instead of hanging.
    void StallWrites();
    void ResumeWrites();
    // A write waits for ResumeWrites now.
    bool IsWriteStalled() const;

    // An input report now, unasked.
    void SendReport(const BSTM& data);
    // The open handle reports a read error; `gone` as when the device was pulled out.
    void FailRead(const QString& message, bool gone = false);

private:
    friend class FakeHidHandle;
    bool Write(FakeHidHandle& writer, std::span<const std::uint8_t> report);

    HidDeviceInfo info;
    Responder responder;
    bool openable = true;
    FakeHidHandle* handle = nullptr;

    mutable std::mutex mutex;
    std::condition_variable resumed;
    bool stalled = false;
    bool writeStalled = false;
    std::vector<BSTM> written;
};

// The fake bus: the devices plugged in, in order. Device-list changes reach the watcher by
// queued call, after what the unplugged device's reader reports.
class FakeHidBackend : public HidBackend {
public:
    void Plug(FakeHidDevice& device);
    // Takes the device off the bus: its open handle reports it gone, then the watcher hears.
    void Unplug(FakeHidDevice& device);
    int OpenCount() const { return opened; }

    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const QString& path, HidDevice::Handlers handlers) override;
    void WatchDeviceList(std::function<void()> changed) override { onChanged = std::move(changed); }

private:
    void TellWatcher();

    std::vector<FakeHidDevice*> devices;
    std::function<void()> onChanged;
    QObject context;
    int opened = 0;
};

// A zero-padded input report holding the bytes.
BSTM InputReport(const BSTM& bytes, std::size_t length = 64);
