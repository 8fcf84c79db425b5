// The editor against the simulated processor's TCP server on 127.0.0.1: found by the start-up
// scan, read out and polled, whatever way the stream cuts or joins the replies.

#include "EditorScanFixture.h"
#include "SimulatorRecord.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "platform/LBitmapButton.h"
#include "protocol/CommandCode.h"
#include "protocol/LUnitControl.h"

#include "simulator/Device.h"
#include "simulator/TcpServer.h"

namespace {

namespace Code = CommandCode;

// The start-up scan against the simulator's TCP server. The device records each frame it receives,
// and the fixture checks them.
class EditorOverNetwork : public EditorScanFixture {
protected:
    // Each call starts the server and uses the port it returns. This must happen before
    // StartEditor, so the scan finds a listening address and no other link.
    LinkEnvironment Environment()
    {
        LinkEnvironment environment = NoDevices();
        environment.deviceIp = *ParseDottedIp(QStringLiteral("127.0.0.1"));
        environment.devicePort = server.Start();
        return environment;
    }

    // Codes of the received frames in order, with a frame repeated at once counted once.
    std::vector<std::uint8_t> Requests() const { return CodesOf(FramesReceivedBy(device)); }

    // Two level polls mean the read-out has finished and polling has begun.
    bool OnlineAndPolling() const { return main->IsOnline() && LevelPolls(FramesReceivedBy(device)) >= 2; }

    zpt550sim::Device device;
    zpt550sim::TcpServer server{device};
};

TEST_F(EditorOverNetwork, TheStartUpScanConnectsReadsTheUnitAndPollsTheLevels)
{
    // Set before start-up, so the editor can only learn 5 from the processor.
    device.SetCurrentPreset(5);
    StartEditor(Environment());
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));

    EXPECT_TRUE(main->HasNetworkLink());
    const std::vector<std::uint8_t> requests = Requests();
    EXPECT_EQ(requests.front(), Code::CM_MCS_CONNECT);
    // One name read for each of the 21 preset slots, and 26 image reads for the whole unit.
    EXPECT_EQ(Count(requests, Code::CM_MCS_READ_PRESET_NAME), 21u);
    EXPECT_EQ(Count(requests, Code::CM_MCS_READ_IMAGE), 26u);
    EXPECT_EQ(Count(requests, Code::CM_MCS_DEVICE_IP), 0u) << "the address is asked for on USB only";
    EXPECT_EQ(main->GetCurrentPreset(), 5);
    // Over the network the title names the address the scan connected to.
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0    Connected Port => IP : 127.0.0.1");
    EXPECT_FALSE(main->Dialogs().fmNetwork->isVisible());
}

TEST_F(EditorOverNetwork, EachScanProbesOverTheOneConnectionItStarted)
{
    StartEditor(Environment());
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    // The scan's probe and the read-out share the single accepted connection.
    EXPECT_EQ(server.AcceptCount(), 1);

    // Going offline closes the connection; the next scan opens one, and only one, again.
    auto& linkButton = *main->FindComponentAs<LBitmapButton>("rzbMenuLink");
    // Going offline re-enables the link button once the link is gone. Clicking it again runs a new
    // scan.
    linkButton.Click();
    ASSERT_TRUE(WaitFor([&] { return !main->HasLink() && linkButton.isEnabled(); }));
    device.ClearReceivedFrames();
    // The scan dialog and the progress window are modal, so their answers are queued before the
    // click that opens them.
    AnswerTheScanAndItsReadOut();
    linkButton.Click();
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    EXPECT_EQ(server.AcceptCount(), 2);
}

TEST_F(EditorOverNetwork, RepliesCutOrJoinedByTheStreamLoseNothing)
{
    zpt550sim::WriteShaping shaping;
    // Each reply is cut after 7 bytes, with a 2 ms pause between the two writes, and consecutive
    // replies are joined in one write. The editor's reader must rebuild the frames either way.
    shaping.splitAt = 7;
    shaping.splitPause = std::chrono::milliseconds(2);
    shaping.mergeReplies = true;
    server.SetWriteShaping(shaping);
    StartEditor(Environment());
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    const zpt550sim::UnitImage image = device.Image();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin()));
}

TEST_F(EditorOverNetwork, AProcessorWithAnotherIdEndsTheAttempt)
{
    // The editor's own ID is 1, so a processor answering as 2 is refused and the scan ends with
    // "No Device found.".
    device.SetDeviceId(2);
    StartEditor(Environment());
    ASSERT_TRUE(WaitFor([&] { return ScanExhausted(); }, 30000));
    EXPECT_FALSE(main->IsOnline());
    EXPECT_FALSE(main->HasLink());
    EXPECT_EQ(main->GetDeviceId(), 1) << "over the network the editor keeps its own ID";
}

TEST_F(EditorOverNetwork, TheIdAndAddressDialogIsReadOnlyWhileOnline)
{
    StartEditor(Environment());
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    // Whatever modal answer is left takes the dialog; its controls keep what was set.
    main->NetworkSetupClick();
    const TfmNetworkSetup& setup = *main->Dialogs().fmNetworkSetup;
    // The last modal run was this dialog's, so the read-only checks below look at the dialog that
    // was shown.
    EXPECT_EQ(modals.Requests().back().formName, "fmNetworkSetup");
    EXPECT_FALSE(setup.FindComponentAs<QWidget>("gbIdSetting")->isEnabled());
    EXPECT_FALSE(setup.FindComponentAs<QWidget>("gbIpSetting")->isEnabled());
    EXPECT_FALSE(setup.FindComponentAs<QWidget>("edIp1")->isEnabled());
}

TEST_F(EditorOverNetwork, ANewAddressIsSentToTheProcessorOnlyWhenItChanges)
{
    StartEditor(Environment());
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    // Collects the payload of every SET_IP frame received, in order; repeats are not collapsed, so
    // a second send would show.
    const auto setIpFrames = [&] {
        std::vector<BSTM> payloads;
        for (const BSTM& frame : FramesReceivedBy(device))
            if (LCmd(frame, LCmd::ModeFrame).GetCode() == Code::CM_MCS_SET_IP)
                payloads.push_back(LCmd(frame, LCmd::ModeFrame).GetPayload());
        return payloads;
    };
    // Setting the address the link already uses sends nothing. The new one is sent once, most
    // significant byte first: 0xC0A80166 becomes C0 A8 01 66.
    main->SetDeviceAddress(*ParseDottedIp(QStringLiteral("127.0.0.1")));
    main->SetDeviceAddress(0xC0A80166);
    ASSERT_TRUE(WaitFor([&] { return !setIpFrames().empty(); }));
    EXPECT_EQ(setIpFrames(), (std::vector<BSTM>{{0xC0, 0xA8, 0x01, 0x66}}));
    EXPECT_EQ(main->GetDeviceIp(), 0xC0A80166u);
}

TEST_F(EditorOverNetwork, AnAutomaticAddressIsForgottenBeforeTheNextScan)
{
    StartEditor(Environment());
    ASSERT_TRUE(WaitFor([&] { return OnlineAndPolling(); }, 30000));
    // With automatic addressing on, connecting by address drops the stored device IP.
    main->SetAutoNetwork(true);
    main->ConnectByAddress();
    EXPECT_FALSE(main->HasDeviceIp());
}

} // namespace
