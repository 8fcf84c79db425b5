#pragma once

#include "protocol/LNet.h"
#include "protocol/LinkProc.h"

// The network link: the queueing link carried by the TCP client.
class LNetProc : public LinkProc<LNet> {
public:
    static constexpr int KeepAliveTimeoutMs = 5000;

    // deviceId: the ID the keep-alive frames carry.
    LNetProc(LinkListener& owner, int deviceId, LinkCarrier& carrier)
        : LinkProc(deviceId, KeepAliveTimeoutMs, owner, carrier)
    {
    }
};
