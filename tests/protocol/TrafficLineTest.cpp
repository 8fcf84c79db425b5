/*
 * Checks how traffic lines are formatted and delivered. Each byte after the prefix becomes two hex
 * digits and a space. In sent lock frames, the password bytes and the last byte are shown as **.
 * TraceSink passes written lines to its callback by queued call, in order and from any thread, and
 * drops them while disabled.
 */
#include "protocol/TrafficLine.h"
#include "protocol/TraceSink.h"

#include "protocol/Commands.h"

#include "support/EventLoop.h"
#include "support/HexBytes.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(TrafficLine, ListsEveryByteAfterThePrefix)
{
    EXPECT_EQ(SentTrafficLine("COM W ", Hex("10 02 00 01 01 12 10 03 13")), "COM W 10 02 00 01 01 12 10 03 13 ");
    EXPECT_EQ(ReceivedTrafficLine("COM R ", Hex("10 02 01 01 01 01 10 03 00")), "COM R 10 02 01 01 01 01 10 03 00 ");
    EXPECT_EQ(ReceivedTrafficLine("COM R ", {}), "COM R ");
}

TEST(TrafficLine, HidesPasswordsOfSentLockFramesButNothingElse)
{
    const PasswordBytes password = {'1', '2', '3', '4'};
    // Both lock commands mask the four password bytes and the final byte.
    EXPECT_EQ(SentTrafficLine("COM W ", CM_MCS_PASS_SUBMIT(1, 0, password).ToBytes(LCmd::ModeFrame)),
              "COM W 10 02 00 01 06 2D 00 ** ** ** ** 10 03 ** ");
    EXPECT_EQ(SentTrafficLine("COM W ", CM_MCS_SET_LOCK(1, password).ToBytes(LCmd::ModeFrame)),
              "COM W 10 02 00 01 05 2F ** ** ** ** 10 03 ** ");
    // The processor's verdict on a password is no secret.
    EXPECT_EQ(ReceivedTrafficLine("COM R ", Hex("10 02 01 01 03 2D 00 01 10 03 2F")),
              "COM R 10 02 01 01 03 2D 00 01 10 03 2F ");
    // A short sent frame with the lock code carries no password and prints in full.
    EXPECT_EQ(SentTrafficLine("COM W ", Hex("10 02 00 01 02 2F")), "COM W 10 02 00 01 02 2F ");
}

TEST(TraceSink, DeliversLinesFromAnyThreadInOrderOnlyWhileOn)
{
    QStringList lines;
    TraceSink sink([&](const QString& line) { lines << line; });
    // Written before SetEnabled, so it never reaches the callback.
    sink.Write("dropped while off");
    sink.SetEnabled(true);
    sink.Write("one");
    std::thread worker([&] {
        sink.Write("two");
        sink.Write("three");
    });
    worker.join();
    sink.Write("four");
    EXPECT_TRUE(lines.isEmpty()) << "lines arrive by queued call";
    ASSERT_TRUE(WaitFor([&] { return lines.size() == 4; }));
    EXPECT_EQ(lines, QStringList({"one", "two", "three", "four"}));
}

} // namespace
