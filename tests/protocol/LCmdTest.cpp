/*
 * Checks how LCmd builds and parses frames: serialising to a whole frame or a bare payload, the
 * payload limit set by the one-byte length, reading code, device id and payload back, and coping
 * with missing end markers, short input or a length byte running past the data.
 */
#include "protocol/Commands.h"
#include "protocol/CommandCode.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(LCmd, KeepAliveFrameIsNineBytes)
{
    const LCmd keepAlive(1, CommandCode::CM_MCS_KEEP_ALIVE);
    EXPECT_EQ(keepAlive.ToBytes(LCmd::ModeFrame), Hex("10 02 00 01 01 12 10 03 13"));
}

TEST(LCmd, PayloadHoldingEndMarkersIsSentUnescaped)
{
    const CM_MCS_CMD command(1, CommandCode::CM_MCS_COPY_CHANNEL, 0x10, 0x03);
    const BSTM frame = command.ToBytes(LCmd::ModeFrame);
    // The length byte counts code plus payload and FrameOverhead covers the rest, so 2 payload
    // bytes give 11; the 10 03 inside the payload is left as is.
    ASSERT_EQ(frame.size(), 2 + LCmd::FrameOverhead);
    EXPECT_EQ(frame, Hex("10 02 00 01 03 2A 10 03 10 03 3A"));
}

TEST(LCmd, ToBytesModes)
{
    const CM_MCS_GAIN gain(1, 8, 280);
    // 280 is 0x0118, so the payload is channel 8 then 18 01, low byte first.
    EXPECT_EQ(gain.ToBytes(LCmd::ModePayload), Hex("08 18 01"));
    // Any mode other than frame or payload builds nothing.
    EXPECT_TRUE(gain.ToBytes(2).empty());
}

TEST(LCmd, PayloadTooLongForTheLengthByteBuildsNoFrame)
{
    struct Case {
        std::size_t payloadSize;
        std::size_t frameSize;
    };
    // A 254-byte payload plus the code gives a length byte of 255, the most one byte holds, so the
    // frame is 255 + 8 = 263 bytes; from 255 payload bytes on no frame is built.
    for (const Case c : {Case{254, 263}, Case{255, 0}, Case{256, 0}, Case{400, 0}}) {
        const BSTM frame = LCmd(BSTM(c.payloadSize, 0x10), LCmd::ModePayload).ToBytes(LCmd::ModeFrame);
        ASSERT_EQ(frame.size(), c.frameSize) << c.payloadSize;
        if (!frame.empty()) {
            EXPECT_EQ(frame[FrameLayout::LengthOffset], 255);
        }
    }
}

TEST(LCmd, ParsesReplyReadingIdFromByteTwoAndIgnoringCheckByte)
{
    // Requests carry the id at byte 3, replies at byte 2, so this reply reads id 5.
    BSTM reply = Hex("10 02 05 01 03 14 07 09 10 03 00");
    for (std::uint8_t check : {0x00, 0x1B, 0xFF}) {
        reply.back() = check;
        const LCmd parsed(reply, LCmd::ModeFrame);
        EXPECT_EQ(parsed.GetDeviceId(), 5);
        EXPECT_EQ(parsed.GetCode(), 0x14);
        EXPECT_EQ(parsed.GetPayload(), Hex("07 09"));
    }
}

TEST(LCmd, FrameWithoutEndMarkersKeepsFirstByteAsCodeAndNoSender)
{
    // Byte 9 is 04 where the end marker needs 03.
    const LCmd parsed(Hex("10 02 05 01 03 14 07 09 10 04 00"), LCmd::ModeFrame);
    EXPECT_EQ(parsed.GetCode(), 0x10);
    EXPECT_EQ(parsed.GetDeviceId(), 0);
    EXPECT_EQ(parsed.GetPayload(), Hex("07 09"));
}

TEST(LCmd, LengthByteZeroGivesEmptyPayload)
{
    // Cut at byte 4 + 8, a frame announcing length 0 is eight bytes long.
    const LCmd parsed(Hex("10 02 01 01 00 10 03 12"), LCmd::ModeFrame);
    EXPECT_EQ(parsed.GetDeviceId(), 1);
    EXPECT_EQ(parsed.GetCode(), 0x10);
    EXPECT_TRUE(parsed.GetPayload().empty());
}

TEST(LCmd, ShortOrOverlongLengthNeverReadsPastTheBytes)
{
    // The last input announces length FF but holds only 9 bytes.
    for (const char* text : {"", "10", "10 02", "10 02 10 03", "10 02 00 10 03", "10 02 00 01 FF 13 10 03 00"}) {
        const BSTM bytes = Hex(text);
        const LCmd parsed(bytes, LCmd::ModeFrame);
        EXPECT_LE(parsed.GetPayload().size(), bytes.size()) << text;
    }
}

TEST(LCmd, OtherParseModeTakesEverythingAsPayload)
{
    const BSTM bytes = Hex("10 02 00 01 01 12 10 03 13");
    // Mode 0 does no frame parsing here, so code and device id stay 0.
    const LCmd parsed(bytes, 0);
    EXPECT_EQ(parsed.GetPayload(), bytes);
    EXPECT_EQ(parsed.GetCode(), 0);
    EXPECT_EQ(parsed.GetDeviceId(), 0);
}

TEST(LCmd, SerialisedFrameParsesBack)
{
    const CM_MCS_DELAY delay(7, 12, 32640);
    const LCmd parsed(delay.ToBytes(LCmd::ModeFrame), LCmd::ModeFrame);
    EXPECT_EQ(parsed.GetCode(), CommandCode::CM_MCS_DELAY);
    EXPECT_EQ(parsed.GetPayload(), delay.GetPayload());
}

} // namespace
