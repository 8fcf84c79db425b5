/*
 * Checks SendQueue together with AddressSameTarget, which decides whether two frames set the same
 * thing. Submit hands a frame straight back when the link is idle and otherwise holds it until
 * Next. While the link is busy, an unforced frame may replace the newest waiting frame when both
 * address the same target and that frame was not forced. Forced frames are appended. Next returns
 * waiting frames in order; once none is left, it returns nothing and ends the busy state.
 */
#include "protocol/SendQueue.h"

#include "protocol/CoalescingTarget.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

#include "support/CommandFrames.h"

#include <gtest/gtest.h>

namespace {

namespace Code = CommandCode;

// One call to Submit: the frame, and force, which keeps a later frame for the same target from
// replacing it.
struct Submission {
    BSTM frame;
    bool force;
};

// Sends `first` so the link is busy, submits the rest and returns what waits, in order.
std::vector<BSTM> WaitingAfter(const BSTM& first, const std::vector<Submission>& submissions)
{
    SendQueue queue;
    EXPECT_EQ(queue.Submit(first, false), first);
    for (const Submission& s : submissions)
        EXPECT_FALSE(queue.Submit(s.frame, s.force).has_value());
    std::vector<BSTM> waiting;
    while (std::optional<BSTM> next = queue.Next())
        waiting.push_back(*next);
    EXPECT_FALSE(queue.IsBusy());
    return waiting;
}

TEST(SendQueue, WaitsAndCoalescesWhileBusy)
{
    const BSTM first = Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS));
    const BSTM gain1a = Frame(CM_MCS_GAIN(1, 8, 100));
    const BSTM gain1b = Frame(CM_MCS_GAIN(1, 8, 200));
    const BSTM gain1c = Frame(CM_MCS_GAIN(1, 8, 300));
    const BSTM gain2 = Frame(CM_MCS_GAIN(1, 9, 300));
    const BSTM mute1 = Frame(CM_MCS_MUTE(1, 8, 1));
    const BSTM mute2 = Frame(CM_MCS_MUTE(1, 9, 1));
    const BSTM peqBand0 = Frame(CM_MCS_PEQ(1, 0, 0, 1, 2, 0));
    const BSTM peqBand0Later = Frame(CM_MCS_PEQ(1, 0, 0, 5, 2, 0));
    const BSTM peqBand1 = Frame(CM_MCS_PEQ(1, 0, 1, 5, 2, 0));
    const BSTM levels = Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS));

    struct Case {
        const char* name;
        std::vector<Submission> submissions;
        std::vector<BSTM> waiting;
    };
    // Coalescing looks only at the newest waiting frame. In A, B, A the second A sits behind B and
    // is kept. A forced frame between values of one gain keeps all three.
    const std::vector<Case> cases = {
        {"three unforced values of one setting leave the last", {{gain1a, false}, {gain1b, false}, {gain1c, false}},
         {gain1c}},
        {"codes A, B, A leave three", {{gain1a, false}, {mute1, false}, {gain1b, false}}, {gain1a, mute1, gain1b}},
        {"unforced A, forced B, unforced B leave three", {{gain1a, false}, {mute1, true}, {mute2, false}},
         {gain1a, mute1, mute2}},
        {"another channel's setting is never dropped", {{gain1a, false}, {gain2, false}}, {gain1a, gain2}},
        {"another EQ band is another setting", {{peqBand0, false}, {peqBand1, false}}, {peqBand0, peqBand1}},
        {"the same EQ band coalesces", {{peqBand0, false}, {peqBand0Later, false}}, {peqBand0Later}},
        {"a command without a target coalesces", {{levels, false}, {levels, false}}, {levels}},
        {"forced frames always wait", {{gain1a, true}, {gain1b, true}}, {gain1a, gain1b}},
        {"a forced frame is never replaced", {{gain1a, true}, {gain1b, false}}, {gain1a, gain1b}},
        {"no value overtakes a forced frame", {{gain1a, false}, {gain1b, true}, {gain1c, false}},
         {gain1a, gain1b, gain1c}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaitingAfter(first, c.submissions), c.waiting) << c.name;
}

// Once Next hands gainA to the link, gainA is no longer waiting. So gainB is appended rather than
// replacing it, and the queue stays busy until Next finds nothing.
TEST(SendQueue, FrameSubmittedAfterTheCandidateLeftIsAppended)
{
    SendQueue queue;
    const BSTM gainA = Frame(CM_MCS_GAIN(1, 8, 100));
    const BSTM gainB = Frame(CM_MCS_GAIN(1, 8, 200));
    ASSERT_TRUE(queue.Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false));
    queue.Submit(gainA, false);
    EXPECT_EQ(queue.Next(), gainA);
    EXPECT_TRUE(queue.IsBusy());
    EXPECT_FALSE(queue.Submit(gainB, false));
    EXPECT_EQ(queue.Waiting(), 1u);
    EXPECT_EQ(queue.Next(), gainB);
    EXPECT_FALSE(queue.Next());
    EXPECT_FALSE(queue.IsBusy());
}

// Next on an idle queue returns nothing and leaves it idle, so the next Submit, forced or not,
// comes straight back to be sent.
TEST(SendQueue, FrameArrivingWhileIdleLeavesTheLinkIdle)
{
    SendQueue queue;
    EXPECT_FALSE(queue.Next());
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_TRUE(queue.Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), true));
}

// Clear makes the queue idle again, so the next frame is returned for sending at once.
TEST(SendQueue, ClearDropsWaitingFramesAndEndsBusy)
{
    SendQueue queue;
    queue.Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    queue.Submit(Frame(CM_MCS_GAIN(1, 8, 1)), false);
    queue.Clear();
    EXPECT_EQ(queue.Waiting(), 0u);
    EXPECT_FALSE(queue.IsBusy());
    const BSTM gain = Frame(CM_MCS_GAIN(1, 8, 2));
    EXPECT_EQ(queue.Submit(gain, false), gain);
}

TEST(CoalescingTarget, LeadingPayloadBytesNameTheSetting)
{
    struct Case {
        LCmd a;
        LCmd b;
        bool same;
    };
    // Two frames match only with the same command code and the same leading payload bytes, and how
    // many bytes count depends on the code. For DELAY, MIX_GATE, AEC_PARAM, PHANTOM, FBT_LEVEL and
    // INPUT_LEVEL the first byte counts, so only the values after it may differ. For EFFECT_OUTPUT
    // no byte counts, so (1, 50) and (0, 20) match.
    const std::vector<Case> cases = {
        {CM_MCS_DELAY(1, 3, 10), CM_MCS_DELAY(1, 3, 99), true},
        {CM_MCS_DELAY(1, 3, 10), CM_MCS_DELAY(1, 4, 10), false},
        {CM_MCS_DELAY(1, 3, 10), CM_MCS_GAIN(1, 3, 10), false},
        {CM_MCS_MIX_GATE(1, 18, 1, 2, 3), CM_MCS_MIX_GATE(1, 18, 4, 5, 6), true},
        {CM_MCS_MIX_GATE(1, 18, 1, 2, 3), CM_MCS_MIX_GATE(1, 19, 1, 2, 3), false},
        {CM_MCS_CMD(1, Code::CM_MCS_AEC_PARAM, 2, 7), CM_MCS_CMD(1, Code::CM_MCS_AEC_PARAM, 2, 9), true},
        {CM_MCS_CMD(1, Code::CM_MCS_AEC_PARAM, 2, 7), CM_MCS_CMD(1, Code::CM_MCS_AEC_PARAM, 3, 7), false},
        {CM_MCS_GROUP_CTRL(1, 0, 5), CM_MCS_GROUP_CTRL(1, 1, 5), false},
        {CM_MCS_DSP_SUB_CTRL(1, 0, 5), CM_MCS_DSP_SUB_CTRL(1, 1, 5), false},
        {CM_MCS_CMD(1, Code::CM_MCS_PHANTOM, 2, 1), CM_MCS_CMD(1, Code::CM_MCS_PHANTOM, 3, 1), false},
        {CM_MCS_CMD(1, Code::CM_MCS_FBT_LEVEL, 2, 1), CM_MCS_CMD(1, Code::CM_MCS_FBT_LEVEL, 2, 4), true},
        {CM_MCS_CMD(1, Code::CM_MCS_INPUT_LEVEL, 0, 5), CM_MCS_CMD(1, Code::CM_MCS_INPUT_LEVEL, 0, 9), true},
        {CM_MCS_CMD(1, Code::CM_MCS_INPUT_LEVEL, 0, 5), CM_MCS_CMD(1, Code::CM_MCS_INPUT_LEVEL, 1, 5), false},
        {CM_MCS_CMD(1, Code::CM_MCS_DSP_REG_WRITE, 0x10, 0x20, 1, 2), CM_MCS_CMD(1, Code::CM_MCS_DSP_REG_WRITE, 0x11, 0x20, 1, 2),
         false},
        {CM_MCS_CMD(1, Code::CM_MCS_EFFECT_OUTPUT, 1, 50), CM_MCS_CMD(1, Code::CM_MCS_EFFECT_OUTPUT, 0, 20), true},
    };
    for (const Case& c : cases) {
        // On failure both command codes are printed in hex.
        EXPECT_EQ(AddressSameTarget(Frame(c.a), Frame(c.b)), c.same)
            << std::hex << int(c.a.GetCode()) << " / " << int(c.b.GetCode());
    }
}

TEST(CoalescingTarget, FramesTooShortForTheirTargetNeverMatch)
{
    // A PEQ frame cut short does not match even itself, and neither do two empty frames.
    const BSTM truncated = {0x10, 0x02, 0x00, 0x01, 0x03, Code::CM_MCS_PEQ, 0x00};
    EXPECT_FALSE(AddressSameTarget(truncated, truncated));
    EXPECT_FALSE(AddressSameTarget({}, {}));
}

} // namespace
