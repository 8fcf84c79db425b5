/*
 * Drives LCommProc against a ScriptedPeer on a serial port, with a RecordingListener catching the
 * frames and link events the link hands to its owner. The link keeps one frame in flight: later
 * submissions wait, each arriving frame releases the next, and an unanswered frame is resent on
 * its time-out and then reported. Further tests cover keep-alives, the traffic log, every Open
 * starting a new generation, refused settings, a lost device, and closing or freeing the link from
 * its own handler or while frames pour in.
 */
#include "protocol/LCommProc.h"

#include "platform/core/TimingScale.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/TraceSink.h"

#include "support/CommandFrames.h"
#include "support/EventLoop.h"
#include "support/HexBytes.h"
#include "support/QtPrinting.h"
#include "support/RecordingListener.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

namespace Code = CommandCode;

std::vector<BSTM> Silent(const BSTM&)
{
    return {};
}

class SerialLink : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.IsValid()); }
    // Restores the timing scale that one test shrinks, so later tests run at normal speed.
    void TearDown() override { SetTimingScale(1.0); }

    bool Open(int baudRate = LComm::LinkBaudRate)
    {
        return link->Open(peer.Path(), baudRate, 8, LComm::NoParity, LComm::OneStopBit);
    }
    bool PeerReceives(std::size_t count)
    {
        return WaitFor([&] { return peer.ReceivedCount() >= count; });
    }

    ScriptedPeer peer;
    RecordingListener listener;
    // Rebuilt by tests that need a trace sink.
    std::unique_ptr<LCommProc> link = std::make_unique<LCommProc>(listener, 1);
};

TEST_F(SerialLink, RoundTripCarriesEveryByteValueUnchanged)
{
    // The payload holds the start 10 02, the end markers 10 03, 00 and FF, and must pass unchanged
    // both ways.
    const BSTM awkward = Hex("0D 0A 11 13 10 03 10 02 7F 03 04 00 FF");
    const BSTM reply = ScriptedPeer::Reply(Code::CM_MCS_READ_EEPROM, awkward);
    peer.SetScript([&](const BSTM&) { return std::vector<BSTM>{reply}; });
    ASSERT_TRUE(Open());
    const BSTM request = Frame(CM_MCS_WRITE_EEPROM(1, 0x0D11, awkward));

    link->Submit(request, true);
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    EXPECT_EQ(peer.Received(), std::vector<BSTM>{request});
    EXPECT_EQ(listener.frames[0].bytes, reply);
    // A delivered frame is tagged with the generation of the open that read it.
    EXPECT_EQ(listener.frames[0].generation, link->GetGeneration());
    EXPECT_FALSE(link->IsBusy());
}

TEST_F(SerialLink, WaitingFramesLeaveOneAfterEachArrivingFrame)
{
    peer.SetScript(Silent);
    ASSERT_TRUE(Open());
    const BSTM first = Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS));
    const BSTM forced = Frame(CM_MCS_CMD(1, Code::CM_MCS_PRESET_FLAGS));
    const BSTM fromHandler = Frame(CM_MCS_MUTE(1, 8, 1));
    // first leaves at once; of the three unforced gain frames only the last stays waiting, and the
    // forced one joins it, which makes two.
    link->Submit(first, false);
    for (int gain : {100, 200, 300})
        link->Submit(Frame(CM_MCS_GAIN(1, 8, gain)), false);
    link->Submit(forced, true);
    EXPECT_EQ(link->WaitingFrames(), 2u);
    ASSERT_TRUE(PeerReceives(1));

    // A frame submitted from the handler of the first arrival queues behind both waiting ones.
    listener.onFrame = [&](const BSTM&) {
        link->Submit(fromHandler, false);
        listener.onFrame = nullptr;
    };
    // Each Ack releases exactly one waiting frame.
    for (std::size_t arrived = 1; arrived <= 3; ++arrived) {
        peer.WriteRaw(ScriptedPeer::Ack());
        ASSERT_TRUE(PeerReceives(arrived + 1));
        ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == arrived; }));
    }
    EXPECT_EQ(peer.Received(), (std::vector<BSTM>{first, Frame(CM_MCS_GAIN(1, 8, 300)), forced, fromHandler}));
    // fromHandler is still in flight, so the link stays busy until a fourth Ack.
    EXPECT_TRUE(link->IsBusy());
    peer.WriteRaw(ScriptedPeer::Ack());
    EXPECT_TRUE(WaitFor([&] { return !link->IsBusy(); }));
}

TEST_F(SerialLink, FrameArrivingWithNothingOutstandingIsDeliveredAndLeavesTheLinkIdle)
{
    ASSERT_TRUE(Open());
    // Nothing was submitted, so this Ack arrives unasked and is still delivered.
    peer.WriteRaw(ScriptedPeer::Ack());
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    EXPECT_FALSE(link->IsBusy());
    EXPECT_EQ(peer.ReceivedCount(), 0u);
}

TEST_F(SerialLink, UnansweredFrameIsResentThenReportedWithItsDeviceId)
{
    peer.SetScript(Silent);
    ASSERT_TRUE(Open());
    // 20 ms and 3 retries give one send plus three resends, then a single LinkNoReply event whose
    // value is the device id 7 of the request.
    link->SetTimeout(20);
    link->SetRetries(3);
    const BSTM request = Frame(CM_MCS_CMD(7, Code::CM_MCS_IDENTITY));
    link->Submit(request, true);

    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkNoReply);
    EXPECT_EQ(listener.events[0].value, 7);
    EXPECT_EQ(listener.events[0].generation, link->GetGeneration());
    ASSERT_TRUE(PeerReceives(4));
    // Once reported, nothing is pending: no further resends, no further reports.
    Spin(150);
    EXPECT_EQ(peer.Received(), std::vector<BSTM>(4, request));
    EXPECT_EQ(listener.events.size(), 1u);
}

TEST_F(SerialLink, AnsweredFrameIsNotResent)
{
    ASSERT_TRUE(Open());
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    // The time-out is read at every wait: a short one now would resend anything still pending.
    link->SetTimeout(20);
    Spin(150);
    EXPECT_EQ(peer.ReceivedCount(), 1u);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(SerialLink, AStrayFrameLeavesTheFrameInFlightWaitingAndResentAndReleasesNothing)
{
    peer.SetScript(Silent);
    ASSERT_TRUE(Open());
    link->SetTimeout(300);
    link->SetRetries(1);
    const BSTM request = Frame(CM_MCS_CMD(1, Code::CM_MCS_READ_IMAGE, 4));
    const BSTM waiting = Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS));
    link->Submit(request, true);
    link->Submit(waiting, true);
    ASSERT_TRUE(PeerReceives(1));

    // isStray marks this reply as one the frame in flight is not waiting for: it reaches the
    // listener but releases nothing.
    const BSTM stray = ScriptedPeer::Reply(0x24, {3});
    listener.isStray = [&](const BSTM& frame) { return frame == stray; };
    peer.WriteRaw(stray);
    ASSERT_TRUE(PeerReceives(2)) << "the frame in flight is resent at its time-out";
    EXPECT_EQ(peer.Received(), (std::vector<BSTM>{request, request}));
    EXPECT_EQ(link->WaitingFrames(), 1u);

    // This reply is not stray, so it releases the waiting frame.
    peer.WriteRaw(ScriptedPeer::Reply(0x24, {4}));
    ASSERT_TRUE(PeerReceives(3));
    EXPECT_EQ(peer.Received().back(), waiting);
    EXPECT_EQ(listener.frames.size(), 2u);
}

// A frame arrives unasked (a late duplicate reply) while nothing is in flight, and a frame is
// submitted after the worker has read it but before the owner handles it, as a timer firing
// in between would: the traffic-log line of the arrival is posted just ahead of the frame.
class SerialLinkUnaskedFrame : public SerialLink {
protected:
    void SetUp() override
    {
        SerialLink::SetUp();
        peer.SetScript(Silent);
        sink.SetEnabled(true);
        link = std::make_unique<LCommProc>(listener, 1, &sink);
        ASSERT_TRUE(Open());
        peer.WriteRaw(ScriptedPeer::Ack());
    }
    void TearDown() override
    {
        link.reset();
        SerialLink::TearDown();
    }

    const BSTM submitted = Frame(CM_MCS_GAIN(1, 8, 100));
    bool submittedYet = false;
    TraceSink sink{[this](const QString& line) {
        // Fires on the log line of the Ack written in SetUp, before the listener gets that frame,
        // and only once.
        if (!submittedYet && line.startsWith(QStringLiteral("COM R "))) {
            submittedYet = true;
            link->Submit(submitted, false);
        }
    }};
};

TEST_F(SerialLinkUnaskedFrame, AFrameItsHandlerSubmitsWaitsBehindTheFrameSubmittedFirst)
{
    const BSTM fromHandler = Frame(CM_MCS_MUTE(1, 8, 1));
    listener.onFrame = [&](const BSTM&) {
        // Submitted while submitted is in flight, so it must wait behind it.
        link->Submit(fromHandler, false);
        listener.onFrame = nullptr;
    };
    ASSERT_TRUE(PeerReceives(1));
    Spin(50);
    EXPECT_EQ(peer.Received(), std::vector<BSTM>{submitted}) << "the frame submitted first is not lost";
    EXPECT_EQ(link->WaitingFrames(), 1u);

    peer.WriteRaw(ScriptedPeer::Ack());
    ASSERT_TRUE(PeerReceives(2));
    EXPECT_EQ(peer.Received(), (std::vector<BSTM>{submitted, fromHandler}));
}

TEST_F(SerialLinkUnaskedFrame, TheLinkStaysBusyUntilTheFrameInFlightIsAnswered)
{
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    ASSERT_TRUE(PeerReceives(1));
    EXPECT_TRUE(link->IsBusy()) << "the unasked frame arrived before the submitted one left";
    const BSTM later = Frame(CM_MCS_CMD(1, Code::CM_MCS_PRESET_FLAGS));
    link->Submit(later, true);
    Spin(50);
    EXPECT_EQ(peer.Received(), std::vector<BSTM>{submitted}) << "one frame in flight at a time";

    peer.WriteRaw(ScriptedPeer::Ack());
    ASSERT_TRUE(PeerReceives(2));
    EXPECT_EQ(peer.Received(), (std::vector<BSTM>{submitted, later}));
}

TEST_F(SerialLink, RoundTripIsMeasuredFromTheFrameThatLeft)
{
    peer.SetScript(Silent);
    ASSERT_TRUE(Open());
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    ASSERT_TRUE(PeerReceives(1));
    // Holding the reply back 60 ms means the round trip cannot measure less.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    peer.WriteRaw(ScriptedPeer::Ack());
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    EXPECT_GE(listener.frames[0].roundTripMs, 60u);
}

TEST_F(SerialLink, KeepAliveSetsItsTimeoutAndCarriesTheDeviceId)
{
    ASSERT_TRUE(Open());
    link->SetTimeout(1000);
    link->SetDeviceId(5);
    // Called directly instead of waiting for its timer.
    link->OnKeepAliveTimer();
    EXPECT_EQ(link->GetTimeout(), LCommProc::KeepAliveTimeoutMs);
    ASSERT_TRUE(PeerReceives(1));
    // The keep-alive carries device id 5 at byte 3, as requests do.
    EXPECT_EQ(peer.Received()[0], Hex("10 02 00 05 01 12 10 03 17"));
}

TEST_F(SerialLink, KeepAliveIsSkippedWhileBusyQueuedOrSuppressed)
{
    peer.SetScript(Silent);
    ASSERT_TRUE(Open());
    link->SetTimeout(1000);

    link->SetKeepAliveSuppressed(true);
    link->OnKeepAliveTimer();
    link->SetKeepAliveSuppressed(false);

    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    link->OnKeepAliveTimer();
    link->Submit(Frame(CM_MCS_GAIN(1, 8, 1)), false);
    ASSERT_EQ(link->WaitingFrames(), 1u);
    link->OnKeepAliveTimer();

    // A keep-alive would have set its own time-out, so an unchanged 1000 shows all three calls
    // were skipped.
    EXPECT_EQ(link->GetTimeout(), 1000);
    ASSERT_TRUE(PeerReceives(1));
    Spin(50);
    EXPECT_EQ(peer.ReceivedCount(), 1u);
    EXPECT_EQ(link->WaitingFrames(), 1u);
}

TEST_F(SerialLink, KeepAliveFollowsOneIntervalAfterTheLatestSubmission)
{
    // Shrinks the keep-alive interval so the keep-alive follows the answered frame within the
    // wait.
    SetTimingScale(0.01);
    ASSERT_TRUE(Open());
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    ASSERT_TRUE(PeerReceives(2));
    // Byte 5 of a frame is its command code.
    EXPECT_EQ(peer.Received()[1][5], Code::CM_MCS_KEEP_ALIVE);
}

TEST_F(SerialLink, ClosesWhileThePeerFloodsReplies)
{
    ASSERT_TRUE(Open());
    peer.StartFlood(ScriptedPeer::Ack());
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() >= 50; }));
    link->Close();
    EXPECT_FALSE(link->IsOpen());
    const std::size_t delivered = listener.frames.size();
    Spin(30);
    EXPECT_EQ(listener.frames.size(), delivered) << "nothing arrives from a closed link";
    peer.StopFlood();
}

TEST_F(SerialLink, OwnerMayCloseOrFreeTheLinkFromItsFrameHandler)
{
    for (const bool freeIt : {false, true}) {
        ASSERT_TRUE(Open());
        peer.StartFlood(ScriptedPeer::Ack());
        // Closes, and in the second pass also frees, the link from inside its 20th delivered
        // frame; no later frame may reach the listener.
        listener.onFrame = [&](const BSTM&) {
            if (listener.frames.size() < 20)
                return;
            link->Close();
            if (freeIt)
                link.reset();
            listener.onFrame = nullptr;
        };
        ASSERT_TRUE(WaitFor([&] { return !listener.onFrame; }));
        peer.StopFlood();
        Spin(20);
        EXPECT_EQ(listener.frames.size(), 20u);
        // Cleared so the second pass counts to 20 again.
        listener.frames.clear();
    }
}

TEST_F(SerialLink, FreeingTheLinkWhileFramesPourInEndsTheWorkerFirst)
{
    // The worker reaches the link through virtual calls until it is joined; the thread
    // sanitizer sees any that overlap the destructors.
    ASSERT_TRUE(Open());
    peer.StartFlood(ScriptedPeer::Ack());
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() >= 20; }));
    link.reset();
    peer.StopFlood();
    const std::size_t delivered = listener.frames.size();
    Spin(20);
    EXPECT_EQ(listener.frames.size(), delivered);
}

TEST_F(SerialLink, FrameInFlightWhenClosedIsNeverDelivered)
{
    ASSERT_TRUE(Open());
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    // The reply is read and handed over while this thread does not run the event loop.
    for (int i = 0; i < 1000 && peer.ReceivedCount() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(peer.ReceivedCount(), 1u);
    // Gives the worker time to read the reply and hand it over before Close.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    link->Close();
    // After reopening, the reply handed over before Close is still not delivered once the loop
    // runs, and nothing counts as in flight.
    ASSERT_TRUE(Open());
    Spin(30);
    EXPECT_TRUE(listener.frames.empty());
    EXPECT_FALSE(link->IsBusy());
}

TEST_F(SerialLink, DeviceThatGoesAwayReportsAPortErrorAndEndsTheLink)
{
    ASSERT_TRUE(Open());
    std::optional<bool> openWhileHandled;
    // Records whether the link was still open when the port error reached the owner.
    listener.onEvent = [&](const RecordingListener::Event&) { openWhileHandled = link->IsOpen(); };
    peer.HangUp();
    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkPortError);
    EXPECT_EQ(openWhileHandled, false) << "the link has ended when its owner hears of it";
    EXPECT_FALSE(link->IsOpen());
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    EXPECT_FALSE(link->IsBusy()) << "a link whose worker ended drops what is submitted";
    link->Close();
}

TEST_F(SerialLink, OpenRefusesBadSettingsAndStaysUsable)
{
    struct Case {
        const char* name;
        QString path;
        int baudRate;
        int parity;
        int stopBits;
    };
    // Rates must lie between 1200 and 128000; 128000 is in range but refused by the port, parity 5
    // and stop-bit setting 1 are refused, and the last two paths fail on opening.
    const std::vector<Case> cases = {
        {"rate below 1200", peer.Path(), 1199, 0, 0},
        {"rate above 128000", peer.Path(), 128001, 0, 0},
        {"rate the port cannot run", peer.Path(), 128000, 0, 0},
        {"unknown parity", peer.Path(), 115200, 5, 0},
        {"one and a half stop bits", peer.Path(), 115200, 0, 1},
        {"missing port", QStringLiteral("/dev/zpt550-no-such-port"), 115200, 0, 0},
        {"not a serial port", QStringLiteral("/dev/null"), 115200, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(link->Open(c.path, c.baudRate, 8, c.parity, c.stopBits)) << c.name;
        EXPECT_FALSE(link->IsOpen()) << c.name;
        EXPECT_FALSE(link->OpenError().isEmpty()) << c.name;
    }
    ASSERT_TRUE(Open());
    // A second Open on an open link fails and leaves it open.
    EXPECT_FALSE(Open()) << "already open";
    EXPECT_TRUE(link->IsOpen());

    RecordingListener otherListener;
    LCommProc other(otherListener, 1);
    // The port is already held by link.
    EXPECT_FALSE(other.Open(peer.Path(), 115200, 8, 0, 0)) << "the port is held exclusively";
}

TEST_F(SerialLink, EveryOpenStartsANewGeneration)
{
    ASSERT_TRUE(Open());
    const LinkGeneration first = link->GetGeneration();
    link->Close();
    ASSERT_TRUE(Open());
    EXPECT_NE(link->GetGeneration(), first);
}

TEST_F(SerialLink, FramesAtAnotherRateAreNotForTheOwnerButStillReleaseTheQueue)
{
    peer.SetScript(Silent);
    // Opened at 9600 rather than LinkBaudRate.
    ASSERT_TRUE(Open(9600));
    const BSTM second = Frame(CM_MCS_GAIN(1, 8, 1));
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    link->Submit(second, false);
    ASSERT_TRUE(PeerReceives(1));
    peer.WriteRaw(ScriptedPeer::Ack());
    ASSERT_TRUE(PeerReceives(2));
    EXPECT_EQ(peer.Received()[1], second);
    // The Ack released the second frame without being delivered.
    EXPECT_TRUE(listener.frames.empty());
}

TEST_F(SerialLink, TrafficLogListsSentAndReceivedFramesInOrder)
{
    QStringList lines;
    TraceSink sink([&](const QString& line) { lines << line; });
    sink.SetEnabled(true);
    // Rebuilt with a sink that collects the traffic-log lines.
    link = std::make_unique<LCommProc>(listener, 1, &sink);
    ASSERT_TRUE(Open());
    link->Submit(Frame(CM_MCS_SET_LOCK(1, {'9', '8', '7', '6'})), true);
    ASSERT_TRUE(WaitFor([&] { return listener.frames.size() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return lines.size() == 2; }));
    // W lines are sent frames and R lines received ones; the lock payload and check byte appear
    // masked as ** in the log only.
    EXPECT_EQ(lines, QStringList({"COM W 10 02 00 01 05 2F ** ** ** ** 10 03 ** ", "COM R 10 02 01 01 01 01 10 03 01 "}));
    EXPECT_EQ(peer.Received()[0], Hex("10 02 00 01 05 2F 39 38 37 36 10 03 2A")) << "the wire frame is unchanged";
    // Freed before sink, which is local to this test while link is a fixture member that outlives
    // it.
    link.reset();
}

} // namespace
