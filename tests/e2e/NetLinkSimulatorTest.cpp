// The network link against the simulated processor over TCP on loopback: the byte stream is
// cut into frames however the processor's writes split or join them.

#include "platform/core/TcpStream.h"
#include "platform/core/TimingScale.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LNetProc.h"
#include "protocol/NetCarrier.h"
#include "protocol/TraceSink.h"

#include "simulator/Device.h"
#include "simulator/TcpServer.h"

#include "e2e/SimulatorRecord.h"
#include "support/CommandFrames.h"
#include "support/EventLoop.h"
#include "support/LoopbackPeer.h"
#include "support/QtPrinting.h"
#include "support/RecordingCarrierListeners.h"
#include "support/RecordingListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace Code = CommandCode;

class NetLinkAgainstSimulator : public ::testing::Test {
protected:
    void SetUp() override
    {
        sink.SetEnabled(true);
        carrier.SetAddress(QStringLiteral("127.0.0.1"));
        carrier.SetPort(server.Start());
        ASSERT_TRUE(link->Open());
        link->SetTimeout(4000);
        link->SetRetries(3);
        carrier.SetActive(true);
    }
    void TearDown() override
    {
        link.reset();
        carrier.SetActive(false);
        server.Stop();
        SetTimingScale(1);
    }

    void SetFaults(const zpt550sim::Faults& faults) { device.SetFaults(faults); }
    bool Delivered(std::size_t count)
    {
        return WaitFor([&] { return listener.frames.size() >= count; });
    }
    std::uint8_t DeliveredCode(std::size_t index) const { return listener.frames.at(index).bytes.at(5); }

    zpt550sim::Device device;
    zpt550sim::TcpServer server{device};
    RecordingNetListener owner;
    QStringList lines;
    TraceSink sink{[this](const QString& line) { lines << line; }};
    NetCarrier carrier{owner, &sink};
    RecordingListener listener;
    std::unique_ptr<LNetProc> link = std::make_unique<LNetProc>(listener, 1, carrier);
};

TEST_F(NetLinkAgainstSimulator, ConnectsAndAsksTheIdentity)
{
    const BSTM connect = Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT));
    const BSTM identity = Frame(CM_MCS_CMD(1, Code::CM_MCS_IDENTITY));
    link->Submit(connect, true);
    link->Submit(identity, true);
    ASSERT_TRUE(Delivered(2));

    EXPECT_EQ(owner.statuses, QStringList({"Network Connecting", "Connecting IP:127.0.0.1"}));
    EXPECT_EQ(FramesReceivedBy(device), (std::vector<BSTM>{connect, identity}));
    const LCmd reply(listener.frames[1].bytes, LCmd::ModeFrame);
    EXPECT_EQ(reply.GetCode(), Code::CM_MCS_IDENTITY);
    EXPECT_EQ(std::string(reply.GetPayload().begin(), reply.GetPayload().end()).rfind("ZPT550 V010", 0), 0u);
    ASSERT_TRUE(WaitFor([&] { return lines.size() == 4; }));
    EXPECT_TRUE(lines[0].startsWith("NET W 10 02 00 01 01 10 ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("NET R 10 02 01 00 01 10 ")) << lines[1].toStdString();
    EXPECT_TRUE(lines.filter("NET RW").isEmpty());
}

TEST_F(NetLinkAgainstSimulator, SplitAndMergedWritesLoseNothing)
{
    struct Case {
        const char* name;
        zpt550sim::WriteShaping shaping;
    };
    zpt550sim::WriteShaping split;
    split.splitAt = 3;
    split.splitPause = std::chrono::milliseconds(5);
    zpt550sim::WriteShaping merged;
    merged.mergeReplies = true;
    zpt550sim::WriteShaping both = split;
    both.mergeReplies = true;
    zpt550sim::Faults duplicateEveryReply;
    duplicateEveryReply.floodCopies = 1;
    SetFaults(duplicateEveryReply);

    for (const Case& c : {Case{"split", split}, Case{"merged", merged}, Case{"split and merged", both}}) {
        server.SetWriteShaping(c.shaping);
        listener.frames.clear();
        lines.clear();
        link->Submit(Frame(CM_MCS_READ_EEPROM(1, 0, 200)), true);
        ASSERT_TRUE(Delivered(2)) << c.name;
        for (std::size_t i = 0; i < 2; ++i) {
            const LCmd reply(listener.frames[i].bytes, LCmd::ModeFrame);
            EXPECT_EQ(reply.GetCode(), Code::CM_MCS_READ_EEPROM) << c.name;
            EXPECT_EQ(reply.GetPayload().size(), 200u) << c.name << ": longer than any single read of old";
        }
        EXPECT_TRUE(lines.filter("NET RW").isEmpty()) << c.name;
    }
}

TEST_F(NetLinkAgainstSimulator, GarbageMakesTheLastFrameGoOutAgain)
{
    zpt550sim::Faults faults;
    faults.garbageBeforeReplyTo = 1;
    SetFaults(faults);
    const BSTM keepAlive = Frame(CM_MCS_CMD(1, Code::CM_MCS_KEEP_ALIVE));
    link->Submit(keepAlive, false);

    ASSERT_TRUE(Delivered(2));
    EXPECT_EQ(DeliveredCode(0), 0x01) << "the reply after the garbage arrives whole";
    EXPECT_EQ(DeliveredCode(1), 0x01) << "and the repeat is answered";
    EXPECT_EQ(FramesReceivedBy(device), (std::vector<BSTM>{keepAlive, keepAlive}));
    ASSERT_TRUE(WaitFor([&] { return lines.filter("NET RW").size() == 1; }));
    EXPECT_EQ(lines.filter("NET RW")[0], "NET RW 10 02 00 01 01 12 10 03 13 ");
}

TEST_F(NetLinkAgainstSimulator, AReplyFromAnotherDeviceIdReachesTheOwner)
{
    zpt550sim::Faults faults;
    faults.foreignDeviceId = 9;
    SetFaults(faults);
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
    ASSERT_TRUE(Delivered(1));
    EXPECT_EQ(LCmd(listener.frames[0].bytes, LCmd::ModeFrame).GetDeviceId(), 9)
        << "the owner decides what a foreign ID means";
}

TEST_F(NetLinkAgainstSimulator, ADeadPeerIsReportedByTheResends)
{
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
    ASSERT_TRUE(Delivered(1));
    server.Stop();
    link->SetTimeout(20);
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), false);
    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkNoReply);
    EXPECT_EQ(listener.frames.size(), 1u);
}

TEST_F(NetLinkAgainstSimulator, WithoutALinkArrivingBytesAreDroppedAndNothingIsRepeated)
{
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
    ASSERT_TRUE(Delivered(1));
    link.reset();
    const std::size_t linesBefore = static_cast<std::size_t>(lines.size());
    zpt550sim::Faults faults;
    faults.garbageBeforeReplyTo = 1;
    SetFaults(faults);
    carrier.WriteFrame(Frame(CM_MCS_CMD(1, Code::CM_MCS_LEVELS)), -1);
    Spin(50);
    EXPECT_EQ(device.ReceivedFrames().size(), 1u) << "no link, no write";
    EXPECT_EQ(static_cast<std::size_t>(lines.size()), linesBefore);
}

TEST_F(NetLinkAgainstSimulator, DeactivatingClosesAndActivatingConnectsAgain)
{
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
    ASSERT_TRUE(Delivered(1));
    carrier.SetActive(false);
    EXPECT_FALSE(carrier.IsActive());
    carrier.SetActive(true);
    EXPECT_TRUE(carrier.IsActive());
    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_IDENTITY)), true);
    ASSERT_TRUE(Delivered(2));
    EXPECT_EQ(owner.statuses.count("Network Connecting"), 2);
}

// The link's worker reads the connection while the link is open, the carrier's owner otherwise:
// either way a processor that ends the connection leaves the carrier inactive, and activating
// connects again.
TEST_F(NetLinkAgainstSimulator, APeerThatEndsTheConnectionIsConnectedAgainOnActivating)
{
    const auto openLink = [&] {
        if (link)
            return;
        link = std::make_unique<LNetProc>(listener, 1, carrier);
        EXPECT_TRUE(link->Open());
        link->SetTimeout(4000);
    };
    for (const bool linkOpen : {true, false}) {
        SCOPED_TRACE(linkOpen ? "link open" : "no link");
        openLink();
        listener.frames.clear();
        link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
        ASSERT_TRUE(Delivered(1));
        if (!linkOpen)
            link.reset();
        server.Stop();
        ASSERT_TRUE(WaitFor([&] { return !carrier.IsActive(); }));
        server.Start(carrier.Port());

        carrier.SetActive(true);
        openLink();
        link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_IDENTITY)), true);
        ASSERT_TRUE(Delivered(2));
        EXPECT_EQ(DeliveredCode(1), Code::CM_MCS_IDENTITY);
        EXPECT_TRUE(listener.events.empty());
    }
}

// A processor that stops reading, in place of the simulated one: a frame larger than both ends'
// socket buffers can never be written whole, and part of it goes.
class NetLinkToAPeerThatDoesNotRead : public NetLinkAgainstSimulator {
protected:
    void SetUp() override
    {
        NetLinkAgainstSimulator::SetUp();
        // The large frame is too large to log as text.
        sink.SetEnabled(false);
        carrier.SetActive(false);
        carrier.SetPort(notReading.Port());
        carrier.SetActive(true);
    }

    bool Connected()
    {
        return notReading.Accept() && WaitFor([&] {
                   return owner.statuses.count("Network Connecting") == 2
                          && owner.statuses.last().startsWith("Connecting IP:");
               });
    }
    // What the peer got until the connection ended: part of the large frame and nothing after it.
    void ExpectPartOfTheLargeFrameOnly()
    {
        bool reset = false;
        const BSTM received = notReading.ReceiveUntilEnd(reset);
        EXPECT_LT(received.size(), large.size());
        EXPECT_EQ(received, BSTM(received.size(), large.front()));
    }

    LoopbackPeer notReading{4096};
    const BSTM large = BSTM(8 << 20, 0x55);
};

// The part cannot be followed: the link ends as a broken one, and the connection with it, and
// activating connects again.
TEST_F(NetLinkToAPeerThatDoesNotRead, AFrameItDoesNotTakeEndsTheLinkAndItsConnection)
{
    ASSERT_TRUE(Connected());
    link->Submit(large, true);

    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkPortError);
    EXPECT_EQ(listener.events[0].generation, link->GetGeneration()) << "the open link's event, not a closed one's";
    EXPECT_FALSE(link->IsOpen());
    EXPECT_FALSE(carrier.IsActive());
    EXPECT_FALSE(carrier.WriteFrame(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), -1));

    link.reset();
    ExpectPartOfTheLargeFrameOnly();
    carrier.SetActive(true);
    EXPECT_TRUE(notReading.Accept());
    EXPECT_EQ(notReading.Accepted(), 2);
}

// Frames kept while connecting go out when the connection stands, on the owner's thread: one the
// peer does not take ends the connection there, and the link's next write tells.
TEST_F(NetLinkToAPeerThatDoesNotRead, AKeptFrameItDoesNotTakeEndsTheConnectionAndTheLinksNextWriteTells)
{
    EXPECT_TRUE(carrier.WriteFrame(large, -1)) << "kept until the connection stands";
    ASSERT_TRUE(notReading.Accept());
    ASSERT_TRUE(WaitFor([&] { return !carrier.IsActive(); }));

    link->Submit(Frame(CM_MCS_CMD(1, Code::CM_MCS_CONNECT)), true);
    ASSERT_TRUE(WaitFor([&] { return !listener.events.empty(); }));
    EXPECT_EQ(listener.events[0].code, LinkEventCode::LinkPortError);
}

// The last frame of a closing link (a restart, a disconnect) gives up its wait for room when
// the link stops; the connection it was cut short on goes with the link.
TEST_F(NetLinkToAPeerThatDoesNotRead, AClosingLinkGivesUpItsBlockedLastFrameAndTheConnection)
{
    ASSERT_TRUE(Connected());
    // A wait for room far longer than any close takes: only the stop can end it in time.
    SetTimingScale(20);
    const std::chrono::milliseconds roomWait(ScaledMs(TcpStream::RoomWaitMs));
    link->Submit(large, true);
    ASSERT_TRUE(WaitFor([&] { return notReading.BytesWaiting() > 0; })) << "the frame is being written";
    const auto closing = std::chrono::steady_clock::now();
    link->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, roomWait / 2) << "the close ended the wait for room";
    EXPECT_FALSE(link->IsOpen());
    EXPECT_FALSE(carrier.IsActive());
    ExpectPartOfTheLargeFrameOnly();
}

TEST(NetCarrierAddress, RefusesToConnectToAnythingButADottedIpv4Address)
{
    RecordingNetListener owner;
    NetCarrier carrier(owner);
    for (const char* address : {"", "localhost", "::1", "127.0.0.1; rm -rf", "300.1.1.1"}) {
        carrier.SetAddress(QString::fromLatin1(address));
        carrier.SetActive(true);
        EXPECT_FALSE(carrier.IsActive()) << address;
    }
    EXPECT_TRUE(owner.statuses.isEmpty());
}

} // namespace

// The processor answers each frame before the next one goes, so a frame must not wait in the
// socket for the event loop to come round.
TEST_F(NetLinkAgainstSimulator, AFrameLeavesWhenWrittenNotWhenTheEventLoopNextRuns)
{
    ASSERT_TRUE(WaitFor([&] { return owner.statuses.size() == 2; })) << "connected";
    const BSTM identity = Frame(CM_MCS_CMD(1, Code::CM_MCS_IDENTITY));
    carrier.WriteFrame(identity, -1);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (FramesReceivedBy(device).empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(FramesReceivedBy(device), std::vector<BSTM>{identity});
}
