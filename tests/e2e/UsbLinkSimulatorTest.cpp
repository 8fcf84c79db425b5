// The USB link against the simulated processor behind a fake HID device: every frame goes
// out as one output report and comes back in one input report.

#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

#include "simulator/Device.h"

#include "support/CommandFrames.h"
#include "support/EventLoop.h"
#include "support/QtPrinting.h"
#include "support/UsbLinkRig.h"

#include <gtest/gtest.h>

namespace {

namespace Code = CommandCode;

// UsbLinkRig supplies processor, bus, link, listener, owner and lines; SetUp points the fake
// processor at this test's Device before Start.
class UsbLinkAgainstSimulator : public ::testing::Test, protected UsbLinkRig {
protected:
    void SetUp() override
    {
        processor.Serve(device);
        ASSERT_TRUE(Start());
        // The defaults are a 100 ms timeout and three resends.
        link->SetTimeout(100);
        link->SetRetries(3);
    }

    bool Delivered(std::size_t count)
    {
        return WaitFor([&] { return listener.frames.size() >= count; });
    }
    LCmd Reply(std::size_t index) const { return LCmd(listener.frames.at(index).bytes, LCmd::ModeFrame); }

    zpt550sim::Device device;
};

TEST_F(UsbLinkAgainstSimulator, ConnectsAsksTheIdentityAndTheDeviceAddress)
{
    device.SetAddress({192, 168, 1, 102});
    const std::vector<BSTM> requests = {Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)),
                                        Frame(CM_MCS_CMD(1, Code::CM_MCS_IDENTITY)),
                                        Frame(CM_MCS_CMD(1, Code::CM_MCS_DEVICE_IP))};
    for (const BSTM& request : requests)
        link->Submit(request, true);
    ASSERT_TRUE(Delivered(3));

    // Written frames must equal the submitted ones exactly, so no request was resent.
    EXPECT_EQ(processor.WrittenFrames(), requests);
    EXPECT_EQ(Reply(0).GetCode(), Code::CM_MCS_CONNECT);
    const BSTM identity = Reply(1).GetPayload();
    // rfind with position 0 only matches at the start, so this checks the identity's prefix.
    EXPECT_EQ(std::string(identity.begin(), identity.end()).rfind("ZPT550 V010", 0), 0u);
    EXPECT_EQ(Reply(2).GetCode(), Code::CM_MCS_DEVICE_IP);
    EXPECT_EQ(Reply(2).GetPayload(), (BSTM{192, 168, 1, 102}));
    // Three requests give six log lines; the first must be a write and the second a read.
    ASSERT_TRUE(WaitFor([&] { return lines.size() == 6; }));
    EXPECT_TRUE(lines[0].startsWith("USB W 00  10 02 00 01 01 10 ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("USB R 00  10 02 01 00 01 10 ")) << lines[1].toStdString();
}

TEST_F(UsbLinkAgainstSimulator, RepliesCarryingAnotherIdReachTheOwner)
{
    zpt550sim::Faults faults;
    // The device answers with ID 7 in place of the request's ID 1, and the reply is still
    // delivered carrying 7.
    faults.foreignDeviceId = 7;
    device.SetFaults(faults);
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
    ASSERT_TRUE(Delivered(1));
    EXPECT_EQ(Reply(0).GetDeviceId(), 7) << "over USB the owner takes the replying device's ID";
}

TEST_F(UsbLinkAgainstSimulator, AGarbageReportIsDroppedAndTheReplyStillArrives)
{
    zpt550sim::Faults faults;
    faults.garbageBeforeReplyTo = 1;
    device.SetFaults(faults);
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_KEEP_ALIVE)), false);
    ASSERT_TRUE(Delivered(1));
    // Spinning 30 ms after the first delivery shows that the garbage report produced no second
    // frame.
    Spin(30);
    EXPECT_EQ(listener.frames.size(), 1u);
    EXPECT_EQ(Reply(0).GetCode(), 0x01);
}

TEST_F(UsbLinkAgainstSimulator, ALostReplyIsRecoveredByTheResend)
{
    zpt550sim::Faults faults;
    faults.dropReplyTo = 1;
    device.SetFaults(faults);
    // A 30 ms timeout makes the dropped reply cost exactly one resend, so two output reports are
    // written.
    link->SetTimeout(30);
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_KEEP_ALIVE)), false);
    ASSERT_TRUE(Delivered(1));
    EXPECT_EQ(processor.WrittenReports().size(), 2u);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(UsbLinkAgainstSimulator, UnpluggedWhileOnlineTheOwnerHearsOnceAndTheLinkReportsNoReply)
{
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
    ASSERT_TRUE(Delivered(1));
    // After the unplug the owner hears once; the later submit writes no report, so the count stays
    // at the connect's one, and it ends in LinkNoReply.
    bus.Unplug(processor);
    ASSERT_TRUE(WaitFor([&] { return owner.removed == 1; }));
    link->SetTimeout(10);
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkNoReply);
    EXPECT_EQ(owner.removed, 1);
    EXPECT_EQ(processor.WrittenReports().size(), 1u);
}

} // namespace
