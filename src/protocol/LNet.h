#pragma once

#include "protocol/LinkSession.h"
#include "protocol/NetCarrier.h"

// The network link's base: a link session whose worker reads and writes the TCP client's
// connection itself; the client connects, and logs the traffic.
class LNet : public LinkSession, private LinkMedium {
public:
    LNet(LinkListener& owner, NetCarrier& carrier);
    ~LNet() override;

    // Starts the worker; false when already open or when no thread could be made. The
    // connection is the carrier's business: frames written before it stands wait for it.
    virtual bool Open();
    void Close() override;

private:
    int InputFd() const override;
    bool ReadInput(BSTM& into) override;
    bool Write(const BSTM& frame, int abortFd) override;

    NetCarrier& carrier;
};
