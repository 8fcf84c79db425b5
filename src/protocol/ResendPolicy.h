#pragma once

#include <chrono>
#include <optional>

enum class ResendAction { None, Resend, ReportNoReply };

// When the link resends its pending frame and when it gives up. Time is passed in, so the
// instants can be checked against a made-up clock.
//
// A frame written is pending until a frame comes back. A pending frame is resent each time
// the reply time-out passes, first using up the extra resends (which do not count), then up
// to the resend limit; the next time-out after that reports no reply and ends the pending
// state. With time-out T and limit n: resends at T, 2T, ... nT, no reply at (n + 1)T.
// A link with nothing pending has no deadline: an answered frame is never sent again.
class ResendPolicy {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::milliseconds;

    void SetTimeout(Duration value) { timeout = value; }
    Duration GetTimeout() const { return timeout; }
    void SetResendLimit(int value) { resendLimit = value; }
    void SetExtraResends(int value) { extraResends = value; }
    void SetQuietTimeouts(int value) { quietTimeouts = value; }

    // A new frame went out: the count starts again. A frame to report promptly skips
    // the quiet time-outs.
    void OnWrite(TimePoint now, bool reportPromptly = false);
    void OnFrameDelivered();
    // When the next time-out falls due; none while nothing is pending.
    std::optional<TimePoint> Deadline() const;
    // The time-out has passed: what to do now.
    ResendAction OnTimeout(TimePoint now);

private:
    Duration timeout{800};
    int resendLimit = 2;
    int extraResends = 0;
    int quietTimeouts = 0;
    int resendCount = 0;
    int quietCount = 0;
    bool pending = false;
    bool pendingPrompt = false;
    TimePoint armedAt{};
};
