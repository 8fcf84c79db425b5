#pragma once

#include "protocol/LCmd.h"

#include <QString>

class LCarriedLink;
class TraceSink;

// Carries the frames of a link that does no input or output of its own: the holder of the
// HID device for USB, the TCP client for the network. It outlives the link objects, which
// attach themselves while they exist, and hands what arrives to the attached link.
class LinkCarrier {
public:
    // On the owner's thread, for every frame the link writes, resends included.
    virtual void WriteFrame(const BSTM& frame) = 0;

    // The link object that exists now, or none.
    LCarriedLink* AttachedLink() const { return link; }
    void Attach(LCarriedLink* attached) { link = attached; }
    void Detach(const LCarriedLink* detached)
    {
        if (link == detached)
            link = nullptr;
    }

protected:
    explicit LinkCarrier(TraceSink* trace) : trace(trace) {}
    ~LinkCarrier() = default;

    // A line of the traffic log.
    void Trace(const QString& line);

private:
    TraceSink* trace;
    LCarriedLink* link = nullptr;
};
