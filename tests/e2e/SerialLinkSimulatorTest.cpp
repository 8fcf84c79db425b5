// The serial link against the simulated processor over a pty pair: the editor's framing and
// the simulator's own codec check each other.

#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LCommProc.h"

#include "simulator/Device.h"
#include "simulator/PtyServer.h"

#include "e2e/SimulatorRecord.h"
#include "support/CommandFrames.h"
#include "support/EventLoop.h"
#include "support/RecordingListener.h"

#include <gtest/gtest.h>

namespace {

namespace Code = CommandCode;

// Each test gets a fresh Device served over a pty; members are built in declaration order, so the
// device exists before the server that serves it and the listener before the link that reports to
// it.
class SerialLinkAgainstSimulator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Start returns the pty's path, which the link then opens like a serial port.
        path = QString::fromStdString(server.Start());
        ASSERT_TRUE(link.Open(path, LComm::LinkBaudRate, 8, LComm::NoParity, LComm::OneStopBit))
            << link.OpenError().toStdString();
        // The defaults are a 1 s reply timeout and 2 resends; tests that need quicker failures
        // lower the timeout.
        link.SetTimeout(1000);
        link.SetRetries(2);
    }
    void TearDown() override { link.Close(); }

    // True once the listener holds at least count reply frames.
    bool Delivered(std::size_t count)
    {
        return WaitFor([&] { return listener.frames.size() >= count; });
    }

    zpt550sim::Device device;
    zpt550sim::PtyServer server{device};
    QString path;
    RecordingListener listener;
    LCommProc link{listener, 1};
};

TEST_F(SerialLinkAgainstSimulator, EveryByteValueSurvivesTheRoundTrip)
{
    // These 11 bytes include 0x00, 0x7F, 0xFF and the pairs 0x10 0x02 and 0x10 0x03; the read asks
    // for the same 11 bytes from offset 0x0D, so its reply payload must match them byte for byte.
    const BSTM awkward = {0x0D, 0x11, 0x13, 0x0A, 0x10, 0x03, 0x10, 0x02, 0x7F, 0x00, 0xFF};
    const BSTM write = Frame(CM_MCS_WRITE_EEPROM(1, 0x0D, awkward));
    const BSTM read = Frame(CM_MCS_READ_EEPROM(1, 0x0D, static_cast<std::uint32_t>(awkward.size())));
    link.Submit(write, true);
    link.Submit(read, true);

    ASSERT_TRUE(Delivered(2));
    // The device must receive exactly the two frames the editor built: no resends and no extra
    // frames.
    EXPECT_EQ(FramesReceivedBy(device), (std::vector<BSTM>{write, read}));
    EXPECT_EQ(listener.frames[0].bytes[5], 0x01) << "the write is acknowledged";
    const LCmd reply(listener.frames[1].bytes, LCmd::ModeFrame);
    EXPECT_EQ(reply.GetCode(), Code::CM_MCS_READ_EEPROM);
    EXPECT_EQ(reply.GetDeviceId(), 1);
    EXPECT_EQ(reply.GetPayload(), awkward);
    EXPECT_FALSE(link.IsBusy());
}

TEST_F(SerialLinkAgainstSimulator, ADraggedSettingReachesTheProcessorAsFirstAndLastValue)
{
    // Twenty-one gain values from 100 to 300 are submitted back to back; only the first, 100, and
    // the last, 300, may reach the device.
    for (int gain = 100; gain <= 300; gain += 10)
        link.Submit(Frame(CM_MCS_GAIN(1, 8, static_cast<std::uint32_t>(gain))), false);
    ASSERT_TRUE(Delivered(2));
    EXPECT_EQ(FramesReceivedBy(device),
              (std::vector<BSTM>{Frame(CM_MCS_GAIN(1, 8, 100)), Frame(CM_MCS_GAIN(1, 8, 300))}));
}

TEST_F(SerialLinkAgainstSimulator, ALostReplyIsRecoveredByTheResend)
{
    zpt550sim::Faults faults;
    // With a 200 ms timeout the lost reply is resent, so the device counts at least two frames and
    // the listener gets no link event.
    faults.dropReplyTo = 1;
    device.SetFaults(faults);
    link.SetTimeout(200);
    link.Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_KEEP_ALIVE)), false);
    ASSERT_TRUE(Delivered(1));
    EXPECT_GE(device.ReceivedFrames().size(), 2u);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(SerialLinkAgainstSimulator, AProcessorThatFallsSilentIsReportedAfterTheResends)
{
    zpt550sim::Faults faults;
    faults.silentFrom = 1;
    device.SetFaults(faults);
    // With a 30 ms timeout and 2 retries, the device must receive 3 frames (the first send plus
    // two resends), after which LinkNoReply is reported and no frame is delivered.
    link.SetTimeout(30);
    link.Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_IDENTITY)), true);
    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkNoReply);
    EXPECT_EQ(listener.events[0].value, 1);
    EXPECT_TRUE(device.WaitForReceivedFrames(3, std::chrono::seconds(5)));
    EXPECT_TRUE(listener.frames.empty());
}

TEST_F(SerialLinkAgainstSimulator, GarbageBeforeAReplyIsSkipped)
{
    zpt550sim::Faults faults;
    faults.garbageBeforeReplyTo = 1;
    device.SetFaults(faults);
    link.Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_KEEP_ALIVE)), false);
    ASSERT_TRUE(Delivered(1));
    EXPECT_EQ(LCmd(listener.frames[0].bytes, LCmd::ModeFrame).GetCode(), 0x01);
}

TEST_F(SerialLinkAgainstSimulator, ADuplicatedReplyReleasesTheNextWaitingFrame)
{
    zpt550sim::Faults faults;
    faults.duplicateReplyTo = 1;
    device.SetFaults(faults);
    const BSTM first = Frame(CM_MCS_CMD(1, Code::CM_MCS_KEEP_ALIVE));
    const BSTM second = Frame(CM_MCS_MUTE(1, 8, 1));
    link.Submit(first, false);
    link.Submit(second, false);
    // Two requests produce three deliveries, because the duplicate is delivered as well, yet the
    // device still receives each request only once and the link ends idle.
    ASSERT_TRUE(Delivered(3));
    EXPECT_EQ(FramesReceivedBy(device), (std::vector<BSTM>{first, second}));
    EXPECT_TRUE(WaitFor([&] { return !link.IsBusy(); }));
}

TEST_F(SerialLinkAgainstSimulator, ClosesWhileTheProcessorFloodsReplies)
{
    zpt550sim::Faults faults;
    // After 200 deliveries the link is closed; 30 ms of spinning must add no more frames, even
    // though the device is still sending copies.
    faults.floodCopies = 1'000'000;
    device.SetFaults(faults);
    link.Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_KEEP_ALIVE)), false);
    ASSERT_TRUE(Delivered(200));
    link.Close();
    const std::size_t delivered = listener.frames.size();
    Spin(30);
    EXPECT_EQ(listener.frames.size(), delivered);
    server.Stop();
}

} // namespace
