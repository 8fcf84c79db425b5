// The editor's main window against the simulated processor on a pty pair: the connect
// exchange, the read-out of the whole unit into the model, level polling, and a lost link.

#include "support/EditorFixture.h"

#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "mainwindow/ControlCaption.h"
#include "protocol/CommandCode.h"
#include "protocol/LUnitControl.h"

#include "simulator/Device.h"
#include "simulator/PresetStream.h"
#include "simulator/PtyServer.h"

#include <algorithm>
#include <string_view>

namespace {

namespace Code = CommandCode;
namespace layout = zpt550sim::layout;

struct Request {
    std::uint8_t code;
    BSTM payload;
    bool operator==(const Request&) const = default;
};

// A processor whose settings differ from the editor's defaults wherever a test can see it.
void PrepareProcessor(zpt550sim::Device& device)
{
    zpt550sim::UnitImage image = zpt550sim::DefaultUnitImage();
    for (std::size_t i = 0; i < layout::GroupTableSize; ++i)
        image[layout::GroupTable + i] = static_cast<std::uint8_t>(0x30 + i);
    constexpr std::string_view name = "Board Room    ";
    std::copy(name.begin(), name.end(), image.begin() + layout::PresetName);
    for (std::size_t i = layout::InputBase; i < layout::Effect; i += 7)
        image[i] = static_cast<std::uint8_t>(i);
    device.SetImage(image);

    zpt550sim::Bytes stream = zpt550sim::RecordToStream(image);
    stream[0] = zpt550sim::StoredFlag;
    device.SetPresetSlot(3, stream);
    constexpr std::string_view other = "Lecture       ";
    std::copy(other.begin(), other.end(), stream.begin() + zpt550sim::StreamNameOffset);
    device.SetPresetSlot(7, stream);
    device.SetCurrentPreset(3);
}

class EditorAgainstSimulator : public EditorFixture {
protected:
    void SetUp() override
    {
        PrepareProcessor(device);
        EditorFixture::SetUp();
        StartInDemoMode();
        path = QString::fromStdString(server.Start());
    }

    // Opens the link as the scan would and waits until the unit is read and levels flow.
    void ConnectAndReadOut()
    {
        AnswerTheProgressWindow();
        device.ClearReceivedFrames();
        main->SetComPortName(path);
        main->OpenSerialLink();
        ASSERT_TRUE(WaitFor([&] { return main->IsOnline() && LevelPolls() >= 2; }));
    }

    std::size_t LevelPolls() const
    {
        const std::vector<zpt550sim::ReceivedFrame> frames = device.ReceivedFrames();
        return static_cast<std::size_t>(std::count_if(frames.begin(), frames.end(), [](const auto& frame) {
            return frame.bytes.size() > 5 && frame.bytes[5] == Code::CM_MCS_LEVELS;
        }));
    }

    // What the processor received, in order; a frame repeated at once (a resend) counts once.
    std::vector<Request> Requests() const
    {
        std::vector<Request> requests;
        for (const zpt550sim::ReceivedFrame& frame : device.ReceivedFrames()) {
            const LCmd command(frame.bytes, LCmd::ModeFrame);
            const Request request{command.GetCode(), command.GetPayload()};
            if (requests.empty() || !(requests.back() == request))
                requests.push_back(request);
        }
        return requests;
    }

    zpt550sim::Device device;
    zpt550sim::PtyServer server{device};
    QString path;
};

TEST_F(EditorAgainstSimulator, ReadsTheWholeUnitInOrderAndThenPollsTheLevels)
{
    ConnectAndReadOut();

    std::vector<Request> expected = {{Code::CM_MCS_CONNECT, {}},
                                     {Code::CM_MCS_IDENTITY, {}},
                                     {Code::CM_MCS_LOCK_STATUS, {}},
                                     {Code::CM_MCS_PRESET_FLAGS, {}},
                                     {Code::CM_MCS_CURRENT_PRESET, {}}};
    for (std::uint8_t k = 0; k < 21; ++k)
        expected.push_back({Code::CM_MCS_READ_PRESET_NAME, {k}});
    expected.push_back({Code::CM_MCS_GROUP_TABLE, {0}});
    for (std::uint8_t k = 0; k < 26; ++k)
        expected.push_back({Code::CM_MCS_READ_IMAGE, {k}});
    expected.push_back({Code::CM_MCS_KEEP_ALIVE, {}});
    const std::vector<Request> requests = Requests();
    ASSERT_GT(requests.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), requests.begin()));
    EXPECT_TRUE(std::all_of(requests.begin() + static_cast<std::ptrdiff_t>(expected.size()), requests.end(),
                            [](const Request& r) { return r.code == Code::CM_MCS_LEVELS && r.payload.empty(); }))
        << "then only the level poll";

    const zpt550sim::UnitImage image = device.Image();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin()))
        << "the model holds the processor's image";
    EXPECT_TRUE(main->UnitControl().IsPresetStored(2));
    EXPECT_TRUE(main->UnitControl().IsPresetStored(6));
    EXPECT_FALSE(main->UnitControl().IsPresetStored(0));
    EXPECT_EQ(main->GetCurrentPreset(), 3);
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbPstNum")), "U03");
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbPstName")), "Board Room    ");
    EXPECT_NE(main->Dialogs().fmRecallPreset->PresetListText().find("U07=  Lecture"), std::string::npos);
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0    Connected Port => " + path);
    EXPECT_FALSE(main->Dialogs().fmProcess->isVisible());
    EXPECT_FALSE(main->Dialogs().fmProcess->IsRunning());
}

TEST_F(EditorAgainstSimulator, ALinkLostWhileOnlineTakesTheWindowOffline)
{
    ConnectAndReadOut();
    server.Stop();
    ASSERT_TRUE(WaitFor([&] { return !main->IsOnline(); }));
    EXPECT_FALSE(main->HasLink());
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
    EXPECT_EQ(GetControlCaption(main->FindComponent("rzbMenuLink")), "OffLine");
    EXPECT_TRUE(WaitFor([&] { return main->Dialogs().fmNetwork->StatusText() == "Link Broken"; }));
    EXPECT_EQ(modals.Requests().back().formName, "fmNetwork") << "the scan dialog comes back";
}

} // namespace
