/*
 * Checks the frame codec and the byte-stream assembler: EncodeCommand and EncodeReply build
 * frames, DecodeFrame parses one and reports a FrameError, and FrameAssembler cuts a raw stream
 * into whole frames that DecodeFrame can then check. The hand-written frames show the layout: 10
 * 02, sender, target, a length byte counting the code plus payload, the code, the payload, 10 03
 * and a check byte. Each frame here is therefore length + 8 bytes long.
 */
#include "simulator/Frame.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

using namespace zpt550sim;

TEST(SimFrame, EncodesCommandsAsTheEditorWritesThem)
{
    // A command goes from id 0 to the given target, and with no payload the length byte is 01 for
    // the code alone. In both expected frames the last byte equals the XOR of every byte before
    // it, e.g. 10^02^00^01^01^12^10^03 = 13.
    EXPECT_EQ(EncodeCommand(1, 0x12, {}), Hex("10 02 00 01 01 12 10 03 13"));
    EXPECT_EQ(EncodeCommand(1, 0x34, Bytes{0x08, 0x18, 0x01}), Hex("10 02 00 01 04 34 08 18 01 10 03 21"));
}

TEST(SimFrame, RepliesCarryTheDeviceIdInByteTwo)
{
    // Sender and target are swapped relative to a command: device id 1 is byte two and 0 is byte
    // three. Length 02 covers code 01 plus payload 12.
    EXPECT_EQ(EncodeReply(1, 0x01, Bytes{0x12}), Hex("10 02 01 00 02 01 12 10 03 11"));
}

TEST(SimFrame, DecodesAFrameWithMarkerBytesInItsPayload)
{
    // The payload holds both marker pairs and 0D, 11, 13. Decoding must go by the length byte and
    // return them unchanged, with sender 0 as EncodeCommand writes it.
    const DecodedFrame decoded = DecodeFrame(EncodeCommand(7, 0x3D, Bytes{0x10, 0x03, 0x10, 0x02, 0x0D, 0x11, 0x13}));
    ASSERT_EQ(decoded.error, FrameError::None);
    EXPECT_EQ(decoded.frame.senderId, 0);
    EXPECT_EQ(decoded.frame.targetId, 7);
    EXPECT_EQ(decoded.frame.code, 0x3D);
    EXPECT_EQ(decoded.frame.payload, (Bytes{0x10, 0x03, 0x10, 0x02, 0x0D, 0x11, 0x13}));
}

TEST(SimFrame, RejectsMalformedFrames)
{
    struct Case {
        const char* frame;
        FrameError error;
    };
    // Each case breaks one field of the good frame 10 02 00 01 01 12 10 03 13: the last byte
    // missing, 10 03 as start, a length of 2 or 0, 10 04 as end, or check 14 instead of 13.
    const Case cases[] = {
        {"10 02 00 01 01 12 10 03", FrameError::TooShort},
        {"10 03 00 01 01 12 10 03 13", FrameError::BadStart},
        {"10 02 00 01 02 12 10 03 13", FrameError::BadLength},
        {"10 02 00 01 00 12 10 03 13", FrameError::BadLength},
        {"10 02 00 01 01 12 10 04 13", FrameError::BadEnd},
        {"10 02 00 01 01 12 10 03 14", FrameError::BadCheck},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeFrame(Hex(c.frame)).error, c.error) << c.frame;
}

TEST(SimFrame, RefusesPayloadsThatDoNotFitTheLengthByte)
{
    // Exactly MaxPayload bytes still encode, while one byte more throws std::length_error.
    EXPECT_NO_THROW(EncodeReply(1, 0x24, Bytes(MaxPayload, 0)));
    EXPECT_THROW(EncodeReply(1, 0x24, Bytes(MaxPayload + 1, 0)), std::length_error);
}

TEST(SimFrameAssembler, CutsFramesByTheirLengthByte)
{
    struct Case {
        const char* name;
        const char* stream;
        std::vector<const char*> frames;
    };
    // The assembler resyncs on 10 02: a 10 followed by anything but 02 is dropped, and a second 10
    // starts the search over. Once a start is seen it counts length + 8 bytes, so 10 02 inside a
    // payload does not cut the frame. A length of 0 yields an eight-byte frame, which DecodeFrame
    // would reject as BadLength.
    const Case cases[] = {
        {"noise before the start", "55 AA 03 10 02 00 01 01 12 10 03 13", {"10 02 00 01 01 12 10 03 13"}},
        {"a repeated 10", "10 10 02 00 01 01 12 10 03 13", {"10 02 00 01 01 12 10 03 13"}},
        {"10 without 02 restarts", "10 05 10 02 00 01 01 12 10 03 13", {"10 02 00 01 01 12 10 03 13"}},
        {"two frames back to back", "10 02 00 01 01 12 10 03 13 10 02 00 01 01 40 10 03 41",
         {"10 02 00 01 01 12 10 03 13", "10 02 00 01 01 40 10 03 41"}},
        {"10 02 inside a payload", "10 02 00 01 03 3D 10 02 10 03 3F",
         {"10 02 00 01 03 3D 10 02 10 03 3F"}},
        {"length 0 gives eight bytes", "10 02 00 01 00 12 10 03", {"10 02 00 01 00 12 10 03"}},
        {"an unfinished frame waits", "10 02 00 01 01 12 10", {}},
    };
    for (const Case& c : cases) {
        // A fresh assembler for each case, so a partial frame cannot leak from one case into the
        // next; the unfinished case expects nothing pushed.
        FrameAssembler assembler;
        std::vector<Bytes> frames;
        for (std::uint8_t byte : Hex(c.stream))
            assembler.Push(byte, frames);
        std::vector<Bytes> expected;
        for (const char* frame : c.frames)
            expected.push_back(Hex(frame));
        EXPECT_EQ(frames, expected) << c.name;
    }
}
