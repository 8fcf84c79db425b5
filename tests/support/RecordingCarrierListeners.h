#pragma once

#include "protocol/NetCarrier.h"
#include "protocol/UsbCarrier.h"

#include <QStringList>

// What the holder of the HID device told its owner.
class RecordingUsbListener : public UsbCarrierListener {
public:
    void OnHidDeviceHeld() override { ++held; }
    void OnHidDeviceRemoved() override { ++removed; }
    void OnHidReadError(const QString& message) override { readErrors << message; }

    int held = 0;
    int removed = 0;
    QStringList readErrors;
};

// The status texts the TCP client showed, in order.
class RecordingNetListener : public NetCarrierListener {
public:
    void OnSocketStatus(const QString& text) override { statuses << text; }

    QStringList statuses;
};
