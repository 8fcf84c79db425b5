/*
 * Tests the USB side on a fake HID bus. UsbCarrier finds, holds, reopens and loses the processor,
 * and the LUsbProc link sends frames through it. The UsbLink fixture starts a rig whose processor
 * acks every report. Tests then submit frames, script input reports, and stall or fail the device.
 * They check the written reports, delivered frames, events and the "USB W"/"USB R" trace lines.
 */
#include "protocol/LUsbProc.h"

#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/HidReports.h"
#include "protocol/UsbCarrier.h"

#include "support/CommandFrames.h"
#include "support/EventLoop.h"
#include "support/FakeHid.h"
#include "support/HexBytes.h"
#include "support/QtPrinting.h"
#include "support/RecordingCarrierListeners.h"
#include "support/RecordingListener.h"
#include "support/ScriptedPeer.h"
#include "support/UsbLinkRig.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

namespace {

namespace Code = CommandCode;

constexpr std::uint16_t Vendor = UsbCarrier::VendorId;
constexpr std::uint16_t Product = UsbCarrier::ProductId;

// Answers each written report with one acknowledgement input report.
std::vector<FakeHidDevice::Input> AckEveryReport(const BSTM&)
{
    return {{InputReport(ScriptedPeer::Ack())}};
}

// Gives no answer, so the link has to time out.
std::vector<FakeHidDevice::Input> Silent(const BSTM&)
{
    return {};
}

TEST(UsbCarrierDevices, HoldsOnlyAProcessorThatOpensAndTheLastOneListed)
{
    FakeHidBackend bus;
    FakeHidDevice otherProduct(QStringLiteral("/dev/fake-hidraw0"), Vendor, 0x0822);
    FakeHidDevice first(QStringLiteral("/dev/fake-hidraw1"), Vendor, Product);
    FakeHidDevice second(QStringLiteral("/dev/fake-hidraw2"), Vendor, Product);
    FakeHidDevice inUse(QStringLiteral("/dev/fake-hidraw3"), Vendor, Product);
    inUse.SetOpenable(false);
    RecordingUsbListener owner;
    UsbCarrier carrier(bus, owner);

    // Only devices with both the vendor and the product id count. Of those, the one that will not
    // open is skipped, and the last openable one listed is held.
    bus.Plug(otherProduct);
    carrier.Enumerate();
    EXPECT_FALSE(carrier.IsDeviceHeld()) << "another product of the vendor";
    bus.Plug(first);
    bus.Plug(second);
    bus.Plug(inUse);
    carrier.Enumerate();
    EXPECT_TRUE(second.IsOpen()) << "the last one that opens";
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(owner.held, 1);

    bus.Unplug(otherProduct);
    Spin(20);
    EXPECT_TRUE(second.IsOpen()) << "removing another device changes nothing";
    EXPECT_EQ(owner.removed, 0);

    // Losing the held device gives one removal, and because the device list changed, the carrier
    // goes on to hold first, the remaining processor.
    bus.Unplug(second);
    ASSERT_TRUE(WaitFor([&] { return owner.held == 2; }));
    EXPECT_EQ(owner.removed, 1);
    EXPECT_TRUE(first.IsOpen()) << "the next processor is found when the list changes";
    bus.Unplug(first);
    ASSERT_TRUE(WaitFor([&] { return owner.removed == 2; }));
    // The extra spin gives a late second notice of the same unplug time to arrive; the count must
    // stay at two.
    Spin(20);
    EXPECT_FALSE(carrier.IsDeviceHeld());
    EXPECT_EQ(owner.removed, 2) << "a pulled device is removed once, whoever tells first";
}

TEST(UsbCarrierDevices, APlugInIsNoticedAndAReopenOpensTheDeviceAgain)
{
    FakeHidBackend bus;
    FakeHidDevice processor(QStringLiteral("/dev/fake-hidraw0"), Vendor, Product);
    RecordingUsbListener owner;
    UsbCarrier carrier(bus, owner);
    carrier.Enumerate();
    EXPECT_FALSE(carrier.IsDeviceHeld());

    // The plug-in is noticed with no further Enumerate call.
    bus.Plug(processor);
    ASSERT_TRUE(WaitFor([&] { return carrier.IsDeviceHeld(); }));
    EXPECT_EQ(owner.held, 1);
    // Reopening opens the held device a second time, hence two opens on the bus.
    carrier.ReopenDevice();
    EXPECT_TRUE(processor.IsOpen());
    EXPECT_EQ(bus.OpenCount(), 2);
}

// Every test starts with a link whose processor acknowledges each report; a test that needs
// silence swaps the responder afterwards.
class UsbLink : public ::testing::Test, protected UsbLinkRig {
protected:
    void SetUp() override
    {
        processor.SetResponder(AckEveryReport);
        ASSERT_TRUE(Start());
    }
};

// The frame goes out as one output report padded to the report length. The ack comes back as the
// only delivered frame, and the link is idle once it is answered.
TEST_F(UsbLink, FramesTravelOnePerReportAndAreLogged)
{
    const BSTM request = Frame(CM_MCS_SET_LOCK(1, {'9', '8', '7', '6'}));
    link->Submit(request, true);
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    EXPECT_EQ(listener.frames[0].bytes, ScriptedPeer::Ack());
    EXPECT_EQ(processor.WrittenReports(), std::vector<BSTM>{OutputReport(request, FakeHidDevice::ReportLength)});
    ASSERT_TRUE(WaitFor([&] { return lines.size() == 2; }));
    // The sent line masks the password and final byte; the reply is logged unmasked.
    EXPECT_EQ(lines, QStringList({"USB W 00  10 02 00 01 05 2F ** ** ** ** 10 03 ** ",
                                  "USB R 00  10 02 01 01 01 01 10 03 01 "}));
    EXPECT_FALSE(link->IsBusy());
}

TEST_F(UsbLink, MalformedReportsAreDroppedAndEveryGoodOneArrivesInOrder)
{
    const BSTM second = ScriptedPeer::Reply(Code::CM_MCS_CURRENT_PRESET, {3});
    // Of the five reports, only the ack and second reach the listener, in the order sent.
    for (const BSTM& data : {Hex("55 10 AA 03"), InputReport(Hex("10 02 01 01 00 10 03 12")),
                             InputReport(ScriptedPeer::Ack()), Hex("10 02 01 01 05 14"), InputReport(second)})
        processor.SendReport(data);
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 2; }));
    // Spinning again checks that none of the dropped reports turns up late.
    Spin(20);
    ASSERT_EQ(listener.frames.size(), 2u);
    EXPECT_EQ(listener.frames[0].bytes, ScriptedPeer::Ack());
    EXPECT_EQ(listener.frames[1].bytes, second);
}

TEST_F(UsbLink, AnUnansweredFrameIsResentThenReportedAfterFourQuietTimeouts)
{
    constexpr int TimeoutMs = 20;
    processor.SetResponder(Silent);
    link->SetTimeout(TimeoutMs);
    link->SetRetries(3);
    QElapsedTimer clock;
    clock.start();
    link->Submit(Frame(CM_MCS_CMD(7, Code::CM_MCS_CONNECT)), true);

    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    // With a 20 ms timeout the report cannot come before eight time-outs: resends at 20, 40 and 60
    // ms, quiet ones at 80 to 140 ms, and the report at 160 ms.
    EXPECT_GE(clock.elapsed(), 8 * TimeoutMs) << "three resends, four quiet time-outs, then the report";
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkNoReply);
    // The event carries the device id of the unanswered frame, 7 here.
    EXPECT_EQ(listener.events[0].value, 7);
    // Three resends; on a busy machine a resend may find the copy before it still waiting for
    // the writer thread, and then joins it.
    const auto logged = [&] { return static_cast<std::size_t>(lines.filter(QStringLiteral("USB W ")).size()); };
    EXPECT_TRUE(WaitFor([&] { return processor.WrittenReports().size() == logged(); }))
        << "every report written is logged, resends like first sends";
    EXPECT_GE(logged(), 1u);
    // The first send plus at most three resends.
    EXPECT_LE(logged(), 4u);
}

TEST_F(UsbLink, AWriteTheDeviceHoldsLeavesTheEventLoopTurningAndItsResendsWaitAsOne)
{
    processor.StallWrites();
    link->SetTimeout(20);
    link->SetRetries(3);
    const BSTM request = Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT));
    int ticksWhileStalled = 0;
    QTimer ticker;
    // Counts timer ticks that fire while the device still holds the write, showing that the event
    // loop keeps turning.
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticksWhileStalled += processor.IsWriteStalled() ? 1 : 0; });
    ticker.start(5);
    link->Submit(request, true);

    // Every resend is made, and no reply reported, while the device still holds the first copy.
    ASSERT_TRUE(WaitFor([&] { return ticksWhileStalled >= 5 && !listener.events.empty(); }));
    EXPECT_TRUE(processor.IsWriteStalled());
    processor.ResumeWrites();
    ASSERT_TRUE(WaitFor([&] { return !listener.frames.empty(); }));
    const auto logged = [&] { return static_cast<std::size_t>(lines.filter(QStringLiteral("USB W ")).size()); };
    ASSERT_TRUE(WaitFor([&] { return processor.WrittenReports().size() == logged(); }));
    const std::vector<BSTM> written = processor.WrittenFrames();
    // After the device lets go, the held copy is written, and the resends queued meanwhile follow
    // as at most one more copy.
    EXPECT_LE(written.size(), 2u) << "the resends made meanwhile wait behind the held copy as one";
    EXPECT_EQ(written, std::vector<BSTM>(written.size(), request));
}

TEST_F(UsbLink, FramesHeldUpByTheDeviceLeaveInOrder)
{
    processor.SetResponder(Silent);
    processor.StallWrites();
    const BSTM first = Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS));
    const BSTM second = Frame(CM_MCS_GAIN(1, 8, 100));
    // Writing through the carrier bypasses the link's queue; once the first write is held, the
    // next three stack up behind it.
    carrier.WriteFrame(first);
    ASSERT_TRUE(WaitFor([&] { return processor.IsWriteStalled(); }));
    for (const BSTM& frame : {second, second, first})
        carrier.WriteFrame(frame);
    processor.ResumeWrites();
    ASSERT_TRUE(WaitFor([&] { return processor.WrittenReports().size() == 3; }));
    Spin(20);
    // The repeated second is written once, and first, queued after it, is still written again,
    // with the order kept.
    EXPECT_EQ(processor.WrittenFrames(), (std::vector<BSTM>{first, second, first}));
}

TEST_F(UsbLink, KeepAliveWaitsFiveSecondsForItsReply)
{
    link->SetTimeout(100);
    link->SetDeviceId(4);
    link->OnKeepAliveTimer();
    // The keep-alive raises the timeout to 5000 ms, whatever was set before.
    EXPECT_EQ(link->GetTimeout(), 5000);
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    // The expected bytes are built for device id 4, set above.
    EXPECT_EQ(processor.WrittenFrames(), std::vector<BSTM>{Hex("10 02 00 04 01 12 10 03 16")});
}

TEST_F(UsbLink, UnpluggingTheDeviceWhileOnlineRemovesItOnceAndSilencesTheLink)
{
    // Unplugging the held device while the link runs gives exactly one removal.
    bus.Unplug(processor);
    ASSERT_TRUE(WaitFor([&] { return owner.removed == 1; }));
    EXPECT_FALSE(carrier.IsDeviceHeld());
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    // With no device held, a submitted frame goes nowhere: no report, no trace line and no second
    // removal.
    Spin(50);
    EXPECT_EQ(owner.removed, 1);
    EXPECT_TRUE(processor.WrittenReports().empty());
    EXPECT_TRUE(lines.isEmpty()) << "nothing written, nothing logged";
}

TEST_F(UsbLink, AReadErrorIsReportedOncePerDeviceAndRepliesStillArrive)
{
    // Two failures in a row on the same open device give one report.
    processor.FailRead(QStringLiteral("Input/output error"));
    processor.FailRead(QStringLiteral("Input/output error"));
    Spin(20);
    EXPECT_EQ(owner.readErrors, QStringList{"READ ERROR: Input/output error"});
    EXPECT_TRUE(carrier.IsDeviceHeld()) << "the device stays; the link's time-out covers the lost answer";
    EXPECT_EQ(owner.removed, 0);
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));

    // Reopening resets the once-per-device count, so the next failure is reported again.
    carrier.ReopenDevice();
    processor.FailRead(QStringLiteral("Broken pipe"));
    ASSERT_TRUE(WaitFor([&] { return owner.readErrors.size() == 2; }));
    EXPECT_EQ(owner.readErrors[1], "READ ERROR: Broken pipe");
}

// The last frame before a link is let go (a restart, a disconnect) is often sent right before
// the close, with no turn of the event loop between.
TEST_F(UsbLink, AFrameSentJustBeforeTheCloseStillLeaves)
{
    // Send followed at once by destroying the link, with no event-loop turn between, must still
    // write the frame.
    const BSTM last = Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS));
    link->Send(last);
    link.reset();
    ASSERT_TRUE(WaitFor([&] { return !processor.WrittenReports().empty(); }));
    EXPECT_EQ(processor.WrittenReports(), std::vector<BSTM>{OutputReport(last, FakeHidDevice::ReportLength)});
}

TEST_F(UsbLink, WithoutALinkNothingIsWrittenLoggedOrHandedOn)
{
    // With the link gone, the carrier writes nothing, logs nothing and hands no input on, even
    // with a report waiting.
    link.reset();
    carrier.WriteFrame(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)));
    processor.SendReport(InputReport(ScriptedPeer::Ack()));
    Spin(20);
    EXPECT_TRUE(processor.WrittenReports().empty());
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(listener.frames.empty());
}

} // namespace
