#pragma once

#include "protocol/LinkListener.h"

#include <functional>
#include <vector>

// A link owner that records what arrives and may act from inside the frame handler.
class RecordingListener : public LinkListener {
public:
    struct Frame {
        BSTM bytes;
        std::uint32_t roundTripMs;
        LinkGeneration generation;
    };
    struct Event {
        LinkEventCode code;
        int value;
        LinkGeneration generation;
    };

    FrameUse OnLinkFrame(const BSTM& frame, std::uint32_t roundTripMs, LinkGeneration generation) override
    {
        frames.push_back({frame, roundTripMs, generation});
        if (onFrame)
            onFrame(frame);
        return isStray && isStray(frame) ? FrameUse::Stray : FrameUse::Answer;
    }
    void OnLinkEvent(LinkEventCode code, int value, LinkGeneration generation) override
    {
        events.push_back({code, value, generation});
        if (onEvent)
            onEvent(events.back());
    }

    std::vector<Frame> frames;
    std::vector<Event> events;
    std::function<void(const BSTM&)> onFrame;
    // Frames the owner takes for no answer of the frame in flight; none when unset.
    std::function<bool(const BSTM&)> isStray;
    std::function<void(const Event&)> onEvent;
};
