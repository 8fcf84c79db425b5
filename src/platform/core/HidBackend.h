#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct HidDeviceInfo {
    QString path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

struct HidReadError {
    QString message;
    // The device went away: a removal to handle rather than an error to show.
    bool deviceGone = false;
};

// One open HID device. Input reports and read errors arrive on the thread that opened it,
// by queued call, and only while the object exists. Reading goes on after an error, unless
// the error says the device is gone.
class HidDevice {
public:
    struct Handlers {
        // The data follows the report ID; devices without numbered reports give ID 0.
        std::function<void(std::uint8_t reportId, const std::vector<std::uint8_t>& data)> report;
        std::function<void(const HidReadError& error)> readError;
    };

    virtual ~HidDevice() = default;

    // The length the device declares for its output reports, report ID byte included.
    virtual int OutputReportLength() const = 0;
    // One output report, report ID first; false when it was not written whole. It may wait
    // until the device takes the report (the kernel bounds the wait, seconds at most), so the
    // owner's thread leaves it to a HidReportWriter. Safe beside the reading.
    virtual bool WriteReport(std::span<const std::uint8_t> report) = 0;
};

// Finds and opens HID devices and tells when devices come or go.
class HidBackend {
public:
    virtual ~HidBackend() = default;

    virtual std::vector<HidDeviceInfo> Enumerate() = 0;
    // Opens the device and starts reading it; none when it cannot be opened (gone, in use,
    // no permission, not a HID device).
    virtual std::unique_ptr<HidDevice> Open(const QString& path, HidDevice::Handlers handlers) = 0;
    // `changed` runs on the calling thread whenever the device list may have changed.
    virtual void WatchDeviceList(std::function<void()> changed) = 0;
};
