#pragma once

#include "protocol/LCmd.h"

#include <deque>
#include <optional>

// The link's one-request-at-a-time discipline: the first frame leaves at once, later frames
// wait until a frame comes back.
//
// Coalescing: while the user drags a control, a run of unforced frames for one setting
// collapses into one waiting frame holding the latest value. An unforced frame replaces the
// waiting candidate (the last unforced frame appended) only when it addresses the same
// setting; otherwise it is appended and becomes the candidate. A forced frame is always
// appended and ends the candidate, so no later value overtakes it.
class SendQueue {
public:
    // The frame to send now when the link was idle; otherwise the frame waits.
    std::optional<BSTM> Submit(BSTM frame, bool force);
    // A frame came back: the next frame to send, or none and the link is idle.
    std::optional<BSTM> Next();
    // Drops every waiting frame and leaves the link idle.
    void Clear();

    bool IsBusy() const { return busy; }
    std::size_t Waiting() const { return frames.size(); }

private:
    std::deque<BSTM> frames;
    // The candidate is always the newest waiting frame when there is one.
    bool newestIsCandidate = false;
    bool busy = false;
};
