/*
 * Feeds byte streams one byte at a time into a FrameAssembler and checks which frames it completes
 * and after which byte. A frame starts at 10 02, its byte 4 announces a length, and it ends length
 * + 8 bytes after its start with 10 03 and one more byte. The cases cover garbage, false starts,
 * payloads holding the markers, candidates whose end markers are wrong, and the 263-byte limit.
 */
#include "protocol/FrameAssembler.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

// Every frame the assembler completes while it is fed the bytes, and at which byte.
struct Completion {
    // Counted from 1, so a frame whose last byte is the ninth fed reads 9.
    std::size_t afterByte;
    BSTM frame;
    bool operator==(const Completion&) const = default;
};

std::vector<Completion> Feed(FrameAssembler& assembler, const BSTM& bytes)
{
    std::vector<Completion> completions;
    // Bytes go in singly because the assembler may finish zero, one or several frames on any byte.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        for (BSTM& frame : assembler.Push(bytes[i]))
            completions.push_back({i + 1, std::move(frame)});
    }
    return completions;
}

TEST(FrameAssembler, CutsFramesByTheLengthByte)
{
    struct Case {
        const char* name;
        std::string input;
        std::vector<Completion> expected;
    };
    // In the case of whole frames held by a candidate, 10 02 AA BB 0B announces 11, so that
    // candidate spans 19 bytes and its end markers are wrong; the frames inside it, starting at
    // bytes 6 and 15, come out only when the 19th byte arrives, so the first completes at 19
    // rather than 14.
    const std::vector<Case> cases = {
        {"bytes before the start are dropped", "55 03 10 02 00 01 01 12 10 03 13",
         {{11, Hex("10 02 00 01 01 12 10 03 13")}}},
        {"10 10 02 starts with the first 0x10", "10 10 02 00 01 01 12 10 03 13",
         {{10, Hex("10 02 00 01 01 12 10 03 13")}}},
        {"a byte other than 02 after 10 is dropped", "10 55 02 00 01 01 12 10 03 13",
         {{10, Hex("10 02 00 01 01 12 10 03 13")}}},
        {"garbage ending in 10 right before a frame", "00 FF 03 10 10 02 00 01 01 12 10 03 13",
         {{13, Hex("10 02 00 01 01 12 10 03 13")}}},
        {"length 1 completes after the 9th byte", "10 02 00 01 01 12 10 03 13 10",
         {{9, Hex("10 02 00 01 01 12 10 03 13")}}},
        {"length 0 completes after the 8th byte", "10 02 01 01 00 10 03 12", {{8, Hex("10 02 01 01 00 10 03 12")}}},
        {"payload bytes 10 02 and 10 03 do not cut the frame", "10 02 00 01 03 2A 10 03 10 03 3A",
         {{11, Hex("10 02 00 01 03 2A 10 03 10 03 3A")}}},
        {"wrong end markers give no frame", "10 02 00 01 01 12 55 55 55 10 02", {}},
        {"a frame start inside a candidate without end markers is found", "10 02 55 10 02 00 01 01 12 10 03 13",
         {{12, Hex("10 02 00 01 01 12 10 03 13")}}},
        {"a frame cut short does not swallow the next one", "10 02 01 01 05 14 07 10 02 01 01 01 01 10 03 01",
         {{16, Hex("10 02 01 01 01 01 10 03 01")}}},
        {"whole frames held by a candidate without end markers all come out",
         "10 02 AA BB 0B 10 02 01 01 01 01 10 03 00 10 02 01 01 01 01 10 03 00",
         {{19, Hex("10 02 01 01 01 01 10 03 00")}, {23, Hex("10 02 01 01 01 01 10 03 00")}}},
        {"two frames back to back", "10 02 01 01 01 01 10 03 00 10 02 01 01 01 01 10 03 00",
         {{9, Hex("10 02 01 01 01 01 10 03 00")}, {18, Hex("10 02 01 01 01 01 10 03 00")}}},
        {"an unfinished frame completes nothing", "10 02 00 01 05 34 08", {}},
    };
    for (const Case& c : cases) {
        FrameAssembler assembler;
        EXPECT_EQ(Feed(assembler, Hex(c.input)), c.expected) << c.name;
    }
}

TEST(FrameAssembler, LongestFrameIs263BytesAndTheBufferNeverGrowsBeyond)
{
    FrameAssembler assembler;
    // Length byte FF announces 255, and 255 + 8 gives 263 bytes; the filler is all 0x10 with no 02
    // after any of it, so no new start appears inside.
    BSTM frame = Hex("10 02 00 01 FF 33");
    frame.resize(260, 0x10);
    frame.insert(frame.end(), {0x10, 0x03, 0x00});
    std::vector<Completion> completions = Feed(assembler, frame);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].frame.size(), 263u);
    // Nothing stays buffered once the longest frame is out.
    EXPECT_EQ(assembler.Pending(), 0u);
}

TEST(FrameAssembler, ResetDropsAPartlyAssembledFrame)
{
    FrameAssembler assembler;
    // Stops inside a frame announcing length 5, whose remainder the next bytes would otherwise
    // continue.
    Feed(assembler, Hex("10 02 00 01 05 34"));
    assembler.Reset();
    EXPECT_EQ(Feed(assembler, Hex("10 02 00 01 01 12 10 03 13")).size(), 1u);
}

} // namespace
