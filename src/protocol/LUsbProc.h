#pragma once

#include "protocol/LUsb.h"
#include "protocol/LinkProc.h"

// The USB link: the queueing link carried by the holder of the processor's HID device.
class LUsbProc final : public LinkProc<LUsb> {
public:
    static constexpr int KeepAliveTimeoutMs = 5000;

    // deviceId: the ID the keep-alive frames carry.
    LUsbProc(LinkListener& owner, int deviceId, LinkCarrier& carrier)
        : LinkProc(deviceId, KeepAliveTimeoutMs, owner, carrier)
    {
    }
    // The worker is joined before the first destructor changes what its virtual calls reach.
    ~LUsbProc() override { Close(); }
};
