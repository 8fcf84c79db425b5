/*
 * Tracks the resend schedule of one pending frame. OnWrite arms it, OnFrameDelivered disarms it,
 * and each OnTimeout, called once Deadline() has passed, chooses between a resend, a silent wait
 * and giving up.
 */
#include "protocol/ResendPolicy.h"

void ResendPolicy::OnWrite(TimePoint now, bool reportPromptly)
{
    pending = true;
    pendingPrompt = reportPromptly;
    resendCount = 0;
    quietCount = 0;
    armedAt = now;
}

void ResendPolicy::OnFrameDelivered()
{
    pending = false;
    resendCount = 0;
    quietCount = 0;
}

std::optional<ResendPolicy::TimePoint> ResendPolicy::Deadline() const
{
    if (!pending)
        return std::nullopt;
    return armedAt + timeout;
}

ResendAction ResendPolicy::OnTimeout(TimePoint now)
{
    if (!pending)
        return ResendAction::None;
    // Every time-out re-arms from now, including silent ones, so the next deadline is always now +
    // timeout.
    armedAt = now;
    if (extraResends > 0) {
        --extraResends;
        return ResendAction::Resend;
    }
    if (resendCount < resendLimit) {
        ++resendCount;
        quietCount = 0;
        return ResendAction::Resend;
    }
    // With limit 2 and one quiet time-out: resends at T and 2T, nothing at 3T, no reply at 4T; a
    // prompt frame reports at 3T.
    if (!pendingPrompt && quietCount < quietTimeouts) {
        ++quietCount;
        return ResendAction::None;
    }
    resendCount = 0;
    quietCount = 0;
    pending = false;
    return ResendAction::ReportNoReply;
}
