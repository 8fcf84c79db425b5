#pragma once

#include "protocol/LComm.h"
#include "protocol/LinkProc.h"

// The serial link: the queueing link on a serial port.
class LCommProc final : public LinkProc<LComm> {
public:
    static constexpr int KeepAliveTimeoutMs = 2000;

    // deviceId: the ID the keep-alive frames carry.
    LCommProc(LinkListener& owner, int deviceId, TraceSink* trace = nullptr)
        : LinkProc(deviceId, KeepAliveTimeoutMs, owner, trace)
    {
    }
    // The worker is joined before the first destructor changes what its virtual calls reach.
    ~LCommProc() override { Close(); }
};
