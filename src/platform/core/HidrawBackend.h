#pragma once

#include "platform/core/HidBackend.h"

#include <QFileSystemWatcher>
#include <QTimer>

// The system's HID devices: hidapi (hidraw) lists them, and each is read and written on its
// hidraw node directly, so one reader thread and the owner's writes never share state inside
// the library. Device nodes coming and going in /dev tell of arrival and removal.
class HidrawBackend : public HidBackend {
public:
    HidrawBackend();
    ~HidrawBackend() override;

    HidrawBackend(const HidrawBackend&) = delete;
    HidrawBackend& operator=(const HidrawBackend&) = delete;

    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const QString& path, HidDevice::Handlers handlers) override;
    void WatchDeviceList(std::function<void()> changed) override;

private:
    QFileSystemWatcher watcher;
    // Lets udev finish a new node (its permissions) before anyone opens it.
    QTimer settle;
    std::function<void()> onChanged;
};
