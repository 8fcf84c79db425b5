#pragma once

#include "protocol/LCmd.h"
#include "protocol/LinkEvents.h"

// What a frame handed to the owner was to the frame the link has in flight.
enum class FrameUse {
    // Its answer: the frame in flight is done and the next waiting frame leaves.
    Answer,
    // A repeat or a late answer to an earlier frame: the frame in flight still waits for its
    // answer, resends included, and nothing else leaves for this one.
    Stray,
};

// The owner of a link (the main window). Both calls arrive on the owner's thread, the one
// that created the link.
class LinkListener {
public:
    // One whole frame and the ms since the frame that went out. The link sends nothing more
    // until this returns; frames submitted from here wait and leave right after.
    virtual FrameUse OnLinkFrame(const BSTM& frame, std::uint32_t roundTripMs, LinkGeneration generation) = 0;
    virtual void OnLinkEvent(LinkEventCode code, int value, LinkGeneration generation) = 0;

protected:
    ~LinkListener() = default;
};
