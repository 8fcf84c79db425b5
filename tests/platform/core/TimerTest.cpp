/*
 * Checks that Timer fires only while enabled and that a handler may disable its own timer. It also
 * checks that re-enabling a running timer keeps its schedule while a new interval restarts it,
 * that an interval of 0 never fires, and that ScaledMs applies the global timing scale.
 */
#include "platform/core/Timer.h"
#include "platform/core/TimingScale.h"

#include "support/EventLoop.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

TEST(Timer, FiresOnlyWhileEnabled)
{
    int fired = 0;
    Timer timer(5, [&] { ++fired; });
    Spin(30);
    EXPECT_EQ(fired, 0);
    timer.SetEnabled(true);
    EXPECT_TRUE(WaitFor([&] { return fired >= 2; }, 2000));
    timer.SetEnabled(false);
    const int afterDisable = fired;
    Spin(30);
    EXPECT_EQ(fired, afterDisable);
}

TEST(Timer, OneShotHandlerDisablesItself)
{
    int fired = 0;
    Timer timer(5);
    timer.SetOnTimer([&] {
        timer.SetEnabled(false);
        ++fired;
    });
    timer.SetEnabled(true);
    EXPECT_TRUE(WaitFor([&] { return fired == 1; }, 2000));
    Spin(30);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, EnablingAgainDoesNotRestartButIntervalChangeDoes)
{
    QElapsedTimer clock;
    qint64 firedAt = -1;
    Timer timer(400, [&] {
        if (firedAt < 0)
            firedAt = clock.elapsed();
    });
    clock.start();
    timer.SetEnabled(true);
    Spin(200);
    timer.SetEnabled(true); // already on: the interval keeps running from the first start
    ASSERT_TRUE(WaitFor([&] { return firedAt >= 0; }, 3000));
    EXPECT_LT(firedAt, 550); // a restart would have fired at 600

    firedAt = -1;
    timer.SetEnabled(false);
    clock.restart();
    timer.SetEnabled(true);
    Spin(200);
    timer.SetInterval(401); // a new interval starts counting anew
    ASSERT_TRUE(WaitFor([&] { return firedAt >= 0; }, 3000));
    EXPECT_GE(firedAt, 550); // without a restart it would have fired at 401
}

TEST(Timer, ZeroIntervalNeverFires)
{
    int fired = 0;
    // An interval of 0 leaves the timer idle even while it is enabled.
    Timer timer(0, [&] { ++fired; });
    timer.SetEnabled(true);
    Spin(30);
    EXPECT_EQ(fired, 0);
}

TEST(TimingScale, ScalesEveryDurationAndKeepsItPositive)
{
    SetTimingScale(0.1);
    // 0.1 times 1 would round to 0, so a positive duration is kept at 1 ms at least, while 0 stays
    // 0.
    EXPECT_EQ(ScaledMs(2000), 200);
    EXPECT_EQ(ScaledMs(1), 1);
    EXPECT_EQ(ScaledMs(0), 0);
    // The scale is process-wide, so it goes back to 1.0 before other tests run.
    SetTimingScale(1.0);
    EXPECT_EQ(ScaledMs(300), 300);
}

} // namespace
