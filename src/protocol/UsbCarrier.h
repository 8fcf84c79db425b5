#pragma once

#include "platform/core/HidBackend.h"
#include "platform/core/HidReportWriter.h"
#include "protocol/LinkCarrier.h"

#include <QString>

#include <cstdint>
#include <memory>

class TraceSink;

// What the holder of the processor's HID device tells its owner (the main window).
class UsbCarrierListener {
public:
    // A device with the processor's IDs is held now.
    virtual void OnHidDeviceHeld() = 0;
    // The held device went away and is no longer held.
    virtual void OnHidDeviceRemoved() = 0;
    // A read failed; `message` is the text to show. Once per device at most.
    virtual void OnHidReadError(const QString& message) = 0;

protected:
    ~UsbCarrierListener() = default;
};

// Finds and holds the processor's USB HID device, and carries the USB link's frames: each
// frame the link writes leaves as one output report, and the frame of each input report
// goes to the link. The device is held apart from the link: it may be held while no link
// exists, and is found again whenever the device list changes. Reports are written by the
// held device's writer thread, so a device slow to take one never holds up the owner.
//
// Traffic log, while a link exists: "USB W 00  " and the frame for every report written,
// "USB R " with the report ID, two blanks and the frame's bytes for every report read.
class UsbCarrier final : public LinkCarrier {
public:
    static constexpr std::uint16_t VendorId = 0x0168;
    static constexpr std::uint16_t ProductId = 0x0821;

    // Watches the backend's device list from now on; call Enumerate for the first look.
    UsbCarrier(HidBackend& backend, UsbCarrierListener& listener, TraceSink* trace = nullptr);

    UsbCarrier(const UsbCarrier&) = delete;
    UsbCarrier& operator=(const UsbCarrier&) = delete;

    // Notices a held device that has gone; with none held, holds a device with the
    // processor's IDs that opens (of several, the last listed).
    void Enumerate();
    // Closes the held device and opens it again.
    void ReopenDevice();
    bool IsDeviceHeld() const { return device != nullptr; }

    // Writes nothing, and logs nothing, while no link exists or no device is held.
    void WriteFrame(const BSTM& frame) override;

private:
    bool Hold(const QString& path);
    void Release();
    void OnReport(std::uint8_t reportId, const BSTM& data);
    void OnReadError(const HidReadError& error);

    HidBackend& backend;
    UsbCarrierListener& listener;
    std::unique_ptr<HidDevice> device;
    // Ends before the device is closed.
    std::unique_ptr<HidReportWriter> writer;
    QString devicePath;
    bool readErrorReported = false;
};
