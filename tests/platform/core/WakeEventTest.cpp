/*
 * Checks that WakeEvent's descriptor turns readable on Signal, that any number of signals is
 * cleared by one Consume, and that Consume reports whether a signal was pending.
 */
#include "platform/core/WakeEvent.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <thread>

namespace {

bool IsSignalled(const WakeEvent& event)
{
    pollfd wait{event.Fd(), POLLIN, 0};
    return poll(&wait, 1, 0) == 1;
}

TEST(WakeEvent, SignalsCoalesceUntilConsumed)
{
    WakeEvent event;
    ASSERT_TRUE(event.IsValid());
    EXPECT_FALSE(event.Consume());
    event.Signal();
    event.Signal();
    EXPECT_TRUE(IsSignalled(event));
    EXPECT_TRUE(event.Consume());
    EXPECT_FALSE(IsSignalled(event));
    EXPECT_FALSE(event.Consume());
}

TEST(WakeEvent, WakesAThreadSleepingInPoll)
{
    WakeEvent event;
    // Signalling from the main thread must wake a poll with no timeout on another thread.
    std::thread sleeper([&] {
        pollfd wait{event.Fd(), POLLIN, 0};
        EXPECT_EQ(poll(&wait, 1, -1), 1);
    });
    event.Signal();
    sleeper.join();
}

} // namespace
