#pragma once

#include "protocol/LNet.h"
#include "protocol/LinkProc.h"

// The network link: the queueing link carried by the TCP client.
class LNetProc final : public LinkProc<LNet> {
public:
    static constexpr int KeepAliveTimeoutMs = 5000;

    // deviceId: the ID the keep-alive frames carry.
    LNetProc(LinkListener& owner, int deviceId, NetCarrier& carrier)
        : LinkProc(deviceId, KeepAliveTimeoutMs, owner, carrier)
    {
    }
    // The worker is joined before the first destructor changes what its virtual calls reach.
    ~LNetProc() override { Close(); }
};
