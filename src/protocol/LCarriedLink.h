#pragma once

#include "platform/core/WakeEvent.h"
#include "protocol/LinkCarrier.h"
#include "protocol/LinkSession.h"

#include <mutex>

// A link session whose bytes the owner carries (USB): frames leave through the
// carrier on the owner's thread, and the carrier hands over what arrives and writes the
// traffic log. The link attaches itself to its carrier for its whole life.
class LCarriedLink : public LinkSession, private LinkMedium {
public:
    ~LCarriedLink() override;

    // Starts the worker; false when already open or when no thread could be made. No device
    // or socket is touched: that is the carrier's business.
    virtual bool Open();
    // On the owner's thread: bytes that arrived. They queue for the worker, so nothing
    // handed over is ever overwritten; dropped while the link is closed.
    void OnReceive(const BSTM& bytes);

protected:
    LCarriedLink(LinkListener& owner, LinkCarrier& carrier, const char* name);

private:
    int InputFd() const override;
    bool ReadInput(BSTM& into) override;
    // Posts the frame to the owner's thread, where the carrier writes it.
    bool Write(const BSTM& frame, int abortFd) override;

    LinkCarrier& carrier;
    WakeEvent receivedEvent;
    std::mutex receivedMutex;
    BSTM received;
};
