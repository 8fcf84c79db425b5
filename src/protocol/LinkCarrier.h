#pragma once

#include "protocol/LCmd.h"
#include "protocol/TraceSink.h"

#include <QString>

class LCarriedLink;

// Carries the frames of a link that does no input or output of its own: the holder of the
// HID device for USB. It outlives the link objects, which attach themselves while they exist,
// and hands what arrives to the attached link.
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

    // A line of the traffic log, made by makeLine only while the log is read.
    template <class MakeLine>
    void Trace(MakeLine makeLine)
    {
        TraceLine(trace, makeLine);
    }

private:
    TraceSink* trace;
    LCarriedLink* link = nullptr;
};
