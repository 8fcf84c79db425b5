/*
 * Submit hands the frame straight back and marks the link busy when idle; otherwise it queues the
 * frame, merging it into the newest waiting frame where allowed. Next is called once per reply and
 * leaves the link idle when nothing waits.
 */
#include "protocol/SendQueue.h"

#include "protocol/CoalescingTarget.h"

std::optional<BSTM> SendQueue::Submit(BSTM frame, bool force)
{
    if (!busy) {
        busy = true;
        // The frame sent at once never enters frames, so no later frame can replace it.
        return frame;
    }
    if (force) {
        frames.push_back(std::move(frame));
        newestIsCandidate = false;
    } else if (newestIsCandidate && AddressSameTarget(frames.back(), frame)) {
        frames.back() = std::move(frame);
    } else {
        frames.push_back(std::move(frame));
        newestIsCandidate = true;
    }
    return std::nullopt;
}

std::optional<BSTM> SendQueue::Next()
{
    if (frames.empty()) {
        busy = false;
        return std::nullopt;
    }
    BSTM head = std::move(frames.front());
    frames.pop_front();
    // Once the queue is empty there is no waiting frame left to merge with.
    if (frames.empty())
        newestIsCandidate = false;
    return head;
}

void SendQueue::Clear()
{
    frames.clear();
    newestIsCandidate = false;
    busy = false;
}
