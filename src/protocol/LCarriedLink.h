#pragma once

#include "platform/core/WakeEvent.h"
#include "protocol/LinkCarrier.h"
#include "protocol/LinkSession.h"

#include <mutex>
#include <vector>

// A link session whose bytes the owner carries (USB): frames leave through the
// carrier on the owner's thread, and the carrier hands over what arrives and writes the
// traffic log. The link attaches itself to its carrier for its whole life.
class LCarriedLink : public LinkSession, private LinkMedium {
public:
    ~LCarriedLink() override;

    // Starts the worker; false when already open or when no thread could be made. No device
    // or socket is touched: that is the carrier's business.
    virtual bool Open();
    // Joins the worker, then hands the carrier what the worker wrote and no turn of the event
    // loop carried yet: the last frame before a close (a restart, a disconnect) still leaves.
    void Close() override;
    // On the owner's thread: bytes that arrived. They queue for the worker, so nothing
    // handed over is ever overwritten; dropped while the link is closed.
    void OnReceive(const BSTM& bytes);

protected:
    LCarriedLink(LinkListener& owner, LinkCarrier& carrier, const char* name);

private:
    int InputFd() const override;
    bool ReadInput(BSTM& into) override;
    // Queues the frame for the owner's thread, where the carrier writes it.
    bool Write(const BSTM& frame, int abortFd) override;
    // On the owner's thread: every frame queued so far, in order, to the carrier.
    void WriteQueued();

    LinkCarrier& carrier;
    WakeEvent receivedEvent;
    std::mutex receivedMutex;
    BSTM received;
    std::mutex outgoingMutex;
    std::vector<BSTM> outgoing;
};
