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

    void OnLinkFrame(const BSTM& frame, std::uint32_t roundTripMs, LinkGeneration generation) override
    {
        frames.push_back({frame, roundTripMs, generation});
        if (onFrame)
            onFrame(frame);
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
    std::function<void(const Event&)> onEvent;
};
