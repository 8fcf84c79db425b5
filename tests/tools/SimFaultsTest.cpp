/*
 * Exercises the simulated Device's fault injection directly, without a transport. Faults numbers
 * well-formed frames from 1, counting from the latest SetFaults, and each numbered field shapes
 * the handling of the frame with that number. The tests read the Outgoing entries that HandleFrame
 * returns (bytes, delay, repeat count, and whether they wait for the next frame), plus the panel
 * lock, the identity string and the log of received frames.
 */
#include "simulator/Codes.h"

#include "support/HexBytes.h"
#include "tools/SimTestSupport.h"

using namespace zpt550sim;
using namespace simtest;
using namespace std::chrono_literals;

namespace {

const Bytes KeepAlive = Command(code::KeepAlive);
// The keep-alive's acknowledgement from device 1, the ID a default Device answers with.
const Bytes Ack = EncodeReply(1, code::Ack, Bytes{code::KeepAlive});

} // namespace

TEST(SimFaults, DropsOnlyTheNumberedReplyButStillActs)
{
    Device device;
    Faults faults;
    // Frame 2, the gain command, gets no reply yet still takes effect: the bytes 0x2C, 0x01 give
    // 300 at output 0.
    faults.dropReplyTo = 2;
    device.SetFaults(faults);
    EXPECT_EQ(device.HandleFrame(KeepAlive).size(), 1U);
    EXPECT_TRUE(device.HandleFrame(Command(code::Gain, {8, 0x2C, 0x01})).empty());
    EXPECT_EQ(device.HandleFrame(KeepAlive).size(), 1U);
    EXPECT_EQ(Get16(device.Image(), layout::Output(0) + layout::out::Gain), 300);
}

TEST(SimFaults, CountsWellFormedFramesFromTheLatestSetting)
{
    Device device;
    // This frame precedes SetFaults and is not counted. Afterwards, the next keep-alive is frame
    // 1, the malformed frame is skipped, the following keep-alive is frame 2 and is dropped, and
    // the last is frame 3 and is answered.
    device.HandleFrame(KeepAlive);
    Faults faults;
    faults.dropReplyTo = 2;
    device.SetFaults(faults);
    EXPECT_EQ(device.HandleFrame(KeepAlive).size(), 1U);
    EXPECT_TRUE(device.HandleFrame(Hex("10 02 00 01 01 12 10 03 00")).empty()) << "malformed, not counted";
    EXPECT_TRUE(device.HandleFrame(KeepAlive).empty());
    EXPECT_EQ(device.HandleFrame(KeepAlive).size(), 1U);
}

TEST(SimFaults, ShapesTheNumberedReply)
{
    struct Case {
        const char* name;
        void (*configure)(Faults&);
        std::vector<Outgoing> expected;
    };
    // Each configure shapes frame 1's reply, and expected lists the Outgoing entries that frame
    // must yield.
    const Case cases[] = {
        {"delay",
         [](Faults& f) {
             f.delayReplyTo = 1;
             f.replyDelay = 150ms;
         },
         {{Ack, 150ms}}},
        {"duplicate", [](Faults& f) { f.duplicateReplyTo = 1; }, {{Ack, 0ms, 2}}},
        {"hold", [](Faults& f) { f.holdReplyTo = {3, 1}; }, {{Ack, 0ms, 1, true}}},
        {"garbage first",
         [](Faults& f) {
             f.garbageBeforeReplyTo = 1;
             f.garbage = {0x10, 0x10, 0x02};
         },
         {{Hex("10 10 02")}, {Ack}}},
        {"foreign ID", [](Faults& f) { f.foreignDeviceId = 9; },
         {{EncodeReply(9, code::Ack, Bytes{code::KeepAlive})}}},
        {"flood", [](Faults& f) { f.floodCopies = 3; }, {{Ack, 0ms, 4}}},
    };
    for (const Case& c : cases) {
        Device device;
        Faults faults;
        c.configure(faults);
        device.SetFaults(faults);
        const std::vector<Outgoing> out = device.HandleFrame(KeepAlive);
        ASSERT_EQ(out.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].bytes, c.expected[i].bytes) << c.name << " " << i;
            EXPECT_EQ(out[i].delay, c.expected[i].delay) << c.name << " " << i;
            EXPECT_EQ(out[i].repeat, c.expected[i].repeat) << c.name << " " << i;
            EXPECT_EQ(out[i].afterNextFrame, c.expected[i].afterNextFrame) << c.name << " " << i;
        }
        // Frame 2 gets one reply under every fault except flood, which still floods and so is not
        // tied to a frame number.
        EXPECT_EQ(Replies(device, KeepAlive).size(), c.name == std::string("flood") ? 4U : 1U)
            << c.name << ": only the numbered frame";
    }
}

TEST(SimFaults, SilentDeviceNeitherAnswersNorActs)
{
    Device device;
    Faults faults;
    // Frame 1 is answered. From frame 2 on there is neither a reply nor an effect, so the image
    // stays at its default. SetFaults({}) restores answers.
    faults.silentFrom = 2;
    device.SetFaults(faults);
    EXPECT_EQ(device.HandleFrame(KeepAlive).size(), 1U);
    EXPECT_TRUE(device.HandleFrame(Command(code::Gain, {8, 0x2C, 0x01})).empty());
    EXPECT_TRUE(device.HandleFrame(KeepAlive).empty());
    EXPECT_EQ(device.Image(), DefaultUnitImage());
    device.SetFaults({});
    EXPECT_EQ(device.HandleFrame(KeepAlive).size(), 1U);
}

TEST(SimFaults, LockedPanelJudgesThePassword)
{
    Device device;
    device.LockPanel({'7', '1', '6', '2'});
    EXPECT_EQ(Ask(device, Command(code::LockStatus)).payload.at(5), 1);
    // The reply echoes the submitted first byte, followed by 1 for a match. A wrong or
    // two-character password gives 0, and so does the right password with first byte 1.
    EXPECT_EQ(Ask(device, Command(code::PassSubmit, Concat({0}, Text("7160")))).payload, (Bytes{0, 0}));
    EXPECT_EQ(Ask(device, Command(code::PassSubmit, Concat({0}, Text("7162")))).payload, (Bytes{0, 1}));
    EXPECT_EQ(Ask(device, Command(code::PassSubmit, Concat({1}, Text("7162")))).payload, (Bytes{1, 0}));
    EXPECT_EQ(Ask(device, Command(code::PassSubmit, {0, '7', '1'})).payload, (Bytes{0, 0}));
    device.UnlockPanel();
    EXPECT_EQ(Ask(device, Command(code::LockStatus)).payload.at(5), 0);
}

TEST(SimFaults, PanelLockCommandSetsANewPassword)
{
    Device device;
    EXPECT_EQ(Ask(device, Command(code::SetLock, Text("AB12"))).code, code::Ack);
    EXPECT_TRUE(device.IsPanelLocked());
    EXPECT_EQ(Ask(device, Command(code::PassSubmit, Concat({0}, Text("AB12")))).payload, (Bytes{0, 1}));
    // A two-character password is ignored, so AB12 still unlocks.
    Ask(device, Command(code::SetLock, Text("XY")));
    EXPECT_EQ(Ask(device, Command(code::PassSubmit, Concat({0}, Text("AB12")))).payload, (Bytes{0, 1}))
        << "a short password changes nothing";
}

TEST(SimFaults, IdentityCanBeOneTheEditorRefuses)
{
    Device device;
    device.SetIdentity("ZPT550 V011");
    EXPECT_EQ(Ask(device, Command(code::Identity)).payload, Text("ZPT550 V011"));
    device.SetIdentity("");
    EXPECT_TRUE(Ask(device, Command(code::Identity)).payload.empty());
    // 255 characters are refused with std::length_error; the empty identity is accepted.
    EXPECT_THROW(device.SetIdentity(std::string(255, 'x')), std::length_error);
}

TEST(SimFaults, RecordsTheBytesAnsweredToEachFrameRepeatsIncluded)
{
    Device device;
    Faults faults;
    // answeredBytes counts repeats: the duplicated frame 2 records twice the Ack's size.
    faults.duplicateReplyTo = 2;
    device.SetFaults(faults);
    device.HandleFrame(KeepAlive);
    device.HandleFrame(KeepAlive);
    device.HandleFrame(Hex("10 02 00 01 01 12 10 03 00"));
    const std::vector<ReceivedFrame> frames = device.ReceivedFrames();
    ASSERT_EQ(frames.size(), 3U);
    EXPECT_EQ(frames[0].answeredBytes, Ack.size());
    EXPECT_EQ(frames[1].answeredBytes, 2 * Ack.size());
    EXPECT_EQ(frames[2].answeredBytes, 0U) << "a malformed frame gets no answer";
}

TEST(SimFaults, RecordsEveryFrameWithItsTime)
{
    Device device;
    const auto before = std::chrono::steady_clock::now();
    device.HandleFrame(KeepAlive);
    device.HandleFrame(Hex("10 02 00 01 01 12 10 03 00"));
    const std::vector<ReceivedFrame> frames = device.ReceivedFrames();
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0].bytes, KeepAlive);
    EXPECT_TRUE(frames[0].wellFormed);
    EXPECT_FALSE(frames[1].wellFormed);
    // Times are taken at handling, no earlier than before and in order. WaitForReceivedFrames with
    // a zero timeout is true at once for two logged frames, and false after ClearReceivedFrames
    // empties the log.
    EXPECT_GE(frames[0].time, before);
    EXPECT_LE(frames[0].time, frames[1].time);
    EXPECT_TRUE(device.WaitForReceivedFrames(2, 0ms));
    device.ClearReceivedFrames();
    EXPECT_TRUE(device.ReceivedFrames().empty());
    EXPECT_FALSE(device.WaitForReceivedFrames(1, 0ms));
}
