#pragma once

#include "protocol/LComm.h"
#include "protocol/LinkProc.h"

// The serial link: the queueing link on a serial port.
class LCommProc : public LinkProc<LComm> {
public:
    static constexpr int KeepAliveTimeoutMs = 2000;

    // deviceId: the ID the keep-alive frames carry.
    LCommProc(LinkListener& owner, int deviceId, TraceSink* trace = nullptr)
        : LinkProc(deviceId, KeepAliveTimeoutMs, owner, trace)
    {
    }
};
