// The editor's main window against the simulated processor on a pty pair: the connect
// exchange, the read-out of the whole unit into the model, level polling, and a lost link.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "mainwindow/ControlCaption.h"
#include "protocol/CommandCode.h"
#include "protocol/LUnitControl.h"

#include <algorithm>

namespace {

namespace Code = CommandCode;

// Requests collapses resends. The expected read-out must be the exact prefix, and ASSERT_GT
// ensures at least one request follows it. Each request after the prefix must be a level poll with
// no payload.
TEST_F(EditorAgainstSimulator, ReadsTheWholeUnitInOrderAndThenPollsTheLevels)
{
    ConnectAndReadOut();

    const std::vector<Request> expected = ReadOutRequests();
    const std::vector<Request> requests = Requests();
    ASSERT_GT(requests.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), requests.begin()));
    EXPECT_TRUE(std::all_of(requests.begin() + static_cast<std::ptrdiff_t>(expected.size()), requests.end(),
                            [](const Request& r) { return r.code == Code::CM_MCS_LEVELS && r.payload.empty(); }))
        << "then only the level poll";

    // The model's image must equal the processor's byte for byte after the read-out.
    const zpt550sim::UnitImage image = device.Image();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin()))
        << "the model holds the processor's image";
    // Stored flags are indexed from zero: indices 2 and 6 are presets 3 and 7 from
    // PrepareTestProcessor, and index 0 is preset 1, which was never stored.
    EXPECT_TRUE(main->UnitControl().IsPresetStored(2));
    EXPECT_TRUE(main->UnitControl().IsPresetStored(6));
    EXPECT_FALSE(main->UnitControl().IsPresetStored(0));
    EXPECT_EQ(main->GetCurrentPreset(), 3);
    // The caption and name show current preset 3, with the name's trailing spaces kept as stored.
    // Preset 7's name comes from its own slot, found in the recall list.
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbPstNum")), "U03");
    EXPECT_EQ(GetControlCaption(main->FindComponent("lbPstName")), "Board Room    ");
    EXPECT_NE(main->Dialogs().fmRecallPreset->PresetListText().find("U07=  Lecture"), std::string::npos);
    // Over a pty the title ends with the device path the link was opened on.
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0    Connected Port => " + path);
    EXPECT_FALSE(main->Dialogs().fmProcess->isVisible());
    EXPECT_FALSE(main->Dialogs().fmProcess->IsRunning());
}

TEST_F(EditorAgainstSimulator, ALinkLostWhileOnlineTakesTheWindowOffline)
{
    ConnectAndReadOut();
    // Stopping the pty server breaks the link while the editor polls.
    server.Stop();
    ASSERT_TRUE(WaitFor([&] { return !main->IsOnline(); }));
    EXPECT_FALSE(main->HasLink());
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
    EXPECT_EQ(GetControlCaption(main->FindComponent("rzbMenuLink")), "OffLine");
    EXPECT_TRUE(WaitFor([&] { return main->Dialogs().fmNetwork->StatusText() == "Link Broken"; }));
    EXPECT_EQ(modals.Requests().back().formName, "fmNetwork") << "the scan dialog comes back";
}

} // namespace
