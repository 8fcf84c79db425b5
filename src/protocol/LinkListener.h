#pragma once

#include "protocol/LCmd.h"
#include "protocol/LinkEvents.h"

// The owner of a link (the main window). Both calls arrive on the owner's thread, the one
// that created the link.
class LinkListener {
public:
    // One whole frame and the ms since the frame that went out. The link sends nothing more
    // until this returns; frames submitted from here wait and leave right after.
    virtual void OnLinkFrame(const BSTM& frame, std::uint32_t roundTripMs, LinkGeneration generation) = 0;
    virtual void OnLinkEvent(LinkEventCode code, int value, LinkGeneration generation) = 0;

protected:
    ~LinkListener() = default;
};
