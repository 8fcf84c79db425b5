/*
 * Checks ResendPolicy's timetable of resends, quiet time-outs and no-reply reports against a
 * simulated clock. Simulate alternates between scripted writes or answers and the policy's own
 * deadline. It feeds each of them to OnWrite, OnFrameDelivered or OnTimeout and records what each
 * time-out returned, keyed by milliseconds. Most tests compare that map with an expected
 * timetable; a few drive the policy by hand to see how Deadline follows the timeout in force when
 * it is asked.
 */
#include "protocol/ResendPolicy.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;
using TimePoint = ResendPolicy::TimePoint;

// Places a millisecond offset on the policy's clock, so 1500ms becomes the instant 1.5 s after its
// epoch.
TimePoint At(std::chrono::milliseconds ms)
{
    return TimePoint(ms);
}

// Drives the policy on a made-up clock: each step jumps to the next deadline, with writes
// and answers at the given instants. Returns what happened when, up to `until`.
std::map<int, ResendAction> Simulate(ResendPolicy& policy, std::chrono::milliseconds until,
                                const std::map<int, char>& happenings = {{0, 'W'}})
{
    std::map<int, ResendAction> actions;
    auto nextHappening = happenings.begin();
    for (;;) {
        const std::optional<TimePoint> deadline = policy.Deadline();
        // A happening at the same instant as the deadline goes first, so a write at 1000 with a
        // deadline at 1000 restarts the wait instead of timing out.
        const bool happeningFirst = nextHappening != happenings.end() &&
                                    (!deadline || At(std::chrono::milliseconds(nextHappening->first)) <= *deadline);
        if (happeningFirst) {
            const TimePoint now = At(std::chrono::milliseconds(nextHappening->first));
            // Any character other than 'W' counts as an answer.
            if (nextHappening->second == 'W')
                policy.OnWrite(now);
            else
                policy.OnFrameDelivered();
            ++nextHappening;
            continue;
        }
        // Stops once nothing is pending or the next deadline lies beyond `until`; with no
        // deadline, any remaining happenings have already been fed by the branch above.
        if (!deadline || *deadline > At(until))
            return actions;
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(deadline->time_since_epoch());
        actions[static_cast<int>(now.count())] = policy.OnTimeout(*deadline);
    }
}

// Short names keep each expected timetable on one line.
constexpr ResendAction Quiet = ResendAction::None;
constexpr ResendAction Resend = ResendAction::Resend;
constexpr ResendAction NoReply = ResendAction::ReportNoReply;

TEST(ResendPolicy, ResendsUpToTheLimitThenReportsNoReply)
{
    ResendPolicy policy;
    policy.SetTimeout(1000ms);
    policy.SetResendLimit(3);
    const std::map<int, ResendAction> expected = {{1000, Resend}, {2000, Resend}, {3000, Resend}, {4000, NoReply}};
    EXPECT_EQ(Simulate(policy, 20000ms), expected);
    EXPECT_FALSE(policy.Deadline()) << "after no reply nothing is pending and nothing more happens";
}

TEST(ResendPolicy, AWriteInBetweenStartsTheCountAgain)
{
    ResendPolicy policy;
    policy.SetTimeout(1000ms);
    policy.SetResendLimit(3);
    // The write at 2500 lands before the deadline at 3000, so the wait restarts from 2500. The
    // next time-out is at 3500, a fresh count of three resends runs to 5500, and the report comes
    // at 6500.
    const std::map<int, ResendAction> expected = {
        {1000, Resend}, {2000, Resend}, {3500, Resend}, {4500, Resend}, {5500, Resend}, {6500, NoReply}};
    EXPECT_EQ(Simulate(policy, 20000ms, {{0, 'W'}, {2500, 'W'}}), expected);
}

TEST(ResendPolicy, ExtraResendsComeFirstAndDoNotCount)
{
    ResendPolicy policy;
    policy.SetTimeout(1000ms);
    policy.SetResendLimit(2);
    policy.SetExtraResends(1);
    // One extra resend plus a limit of two gives three resends, at 1000, 2000 and 3000, before the
    // report at 4000: the same timetable as a limit of three.
    const std::map<int, ResendAction> expected = {{1000, Resend}, {2000, Resend}, {3000, Resend}, {4000, NoReply}};
    EXPECT_EQ(Simulate(policy, 20000ms), expected);
}

TEST(ResendPolicy, AnAnsweredFrameIsNeverResent)
{
    ResendPolicy policy;
    policy.SetTimeout(1000ms);
    policy.SetResendLimit(3);
    EXPECT_TRUE(Simulate(policy, 20000ms, {{0, 'W'}, {400, 'A'}}).empty());
    // An answer after a resend ends the count too; the next frame starts afresh.
    const std::map<int, ResendAction> expected = {{1000, Resend}, {3500, Resend}, {4500, Resend}, {5500, Resend},
                                                  {6500, NoReply}};
    // The answer at 1200 clears the wait started by the resend at 1000, so nothing happens until
    // the write at 2500 restarts the schedule from zero resends.
    EXPECT_EQ(Simulate(policy, 20000ms, {{0, 'W'}, {1200, 'A'}, {2500, 'W'}}), expected);
}

TEST(ResendPolicy, TheTimeoutIsReadAtEveryWait)
{
    ResendPolicy policy;
    policy.SetTimeout(1000ms);
    policy.SetResendLimit(1);
    policy.OnWrite(At(0ms));
    policy.SetTimeout(2000ms);
    // The deadline is the last write plus the timeout in force now, 0 + 2000; after the resend at
    // 2000 it becomes 2000 + 500.
    EXPECT_EQ(policy.Deadline(), At(2000ms));
    EXPECT_EQ(policy.OnTimeout(At(2000ms)), Resend);
    policy.SetTimeout(500ms);
    EXPECT_EQ(policy.Deadline(), At(2500ms));
}

TEST(ResendPolicy, ALimitOfZeroReportsAtTheFirstTimeout)
{
    ResendPolicy policy;
    policy.SetTimeout(300ms);
    policy.SetResendLimit(0);
    const std::map<int, ResendAction> expected = {{300, NoReply}};
    EXPECT_EQ(Simulate(policy, 5000ms), expected);
}

TEST(ResendPolicy, QuietTimeoutsPassAfterTheLastResendBeforeNoReply)
{
    ResendPolicy policy;
    policy.SetTimeout(100ms);
    policy.SetResendLimit(3);
    policy.SetQuietTimeouts(4);
    // With four quiet time-outs the report moves from 400 to 800. Three resends come at 100, 200
    // and 300, then quiet steps at 400 to 700, then the report on the fifth time-out after the
    // last resend.
    const std::map<int, ResendAction> expected = {{100, Resend}, {200, Resend}, {300, Resend}, {400, Quiet},
                                                  {500, Quiet},  {600, Quiet},  {700, Quiet},  {800, NoReply}};
    EXPECT_EQ(Simulate(policy, 5000ms), expected);

    // The quiet count starts again with the next write, and a prompt frame skips it.
    policy.OnWrite(At(0ms), true);
    // With true as OnWrite's second argument, the report follows the third resend at the very next
    // time-out.
    for (const int ms : {100, 200, 300})
        EXPECT_EQ(policy.OnTimeout(At(std::chrono::milliseconds(ms))), Resend);
    EXPECT_EQ(policy.OnTimeout(At(400ms)), NoReply);
}

} // namespace
