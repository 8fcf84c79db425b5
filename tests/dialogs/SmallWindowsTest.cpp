/*
 * Unit tests for several small dialogs. Each dialog is built on a FakeEditorHost that records the
 * commands sent, the close requests and the exit flag. The tests swap the host's language table
 * between shows. Modal shows are answered from a ModalScript queue, so ShowModal returns without a
 * user, and the tests then check captions, recorded commands and host counters. The traffic log
 * test writes from worker threads and then polls the event loop, because a line only arrives after
 * the write has returned.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FAbout.h"
#include "dialogs/FExit.h"
#include "dialogs/FHidData.h"
#include "dialogs/FInformation.h"
#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStorePreset.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "platform/ModalScript.h"
#include "protocol/CommandCode.h"
#include "protocol/PresetListText.h"

#include "support/EventLoop.h"
#include "support/WindowInput.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Returns the caption of the named component, trying a bitmap button first and falling back to a
// label; callers must pass the name of a button or label that the form holds.
QString Caption(const LForm& form, const char* name)
{
    if (auto* button = form.FindComponentAs<LBitmapButton>(name))
        return button->GetCaption();
    return form.FindComponentAs<LLabel>(name)->GetCaption();
}

TEST(ExitWindow, CancelClosesItAndClearsTheConfirmationWithoutSending)
{
    FakeEditorHost host;
    TfmExit exitWindow(host);
    ModalScript modals;
    // The scripted answer clicks Cancel inside the modal run and returns mrNone, so the result
    // ShowModal gives comes from the button's own handling, not from the script.
    modals.Answer([](const ModalRequest& request) {
        request.form->FindComponentAs<LBitmapButton>("btnCancel")->Click();
        return int(mrNone);
    });

    EXPECT_EQ(ShowModal(exitWindow), mrCancel);
    EXPECT_EQ(modals.Requests()[0].caption, "Information");
    EXPECT_EQ(Caption(exitWindow, "lbExit"), "Are you sure to quit ?");
    EXPECT_EQ(Caption(exitWindow, "btnOK"), "OK");
    EXPECT_EQ(Caption(exitWindow, "btnCancel"), "Cancel");
    // Cancel leaves the host untouched: no confirmation, no command and no close request.
    EXPECT_EQ(host.exitConfirmed, false);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.closeRequests, 0);
}

TEST(ExitWindow, OkSendsTheDisconnectForcedConfirmsAndClosesTheMainWindow)
{
    FakeEditorHost host;
    // A device id other than the default shows that the disconnect is addressed with the host's
    // id.
    host.deviceId = 7;
    TfmExit exitWindow(host);
    // The handler is called directly, without a modal run, because only its effects on the host
    // are checked.
    exitWindow.btnOKClick();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].command.GetCode(), CommandCode::CM_MCS_DISCONNECT);
    EXPECT_EQ(host.sent[0].command.GetDeviceId(), 7);
    EXPECT_TRUE(host.sent[0].command.GetPayload().empty());
    EXPECT_TRUE(host.sent[0].force);
    EXPECT_EQ(host.exitConfirmed, true);
    EXPECT_EQ(host.closeRequests, 1);
}

TEST(InformationWindow, ShowsTheCallersTextAndCaptionsItselfInTheLanguageOfEachShow)
{
    FakeEditorHost host;
    TfmInformation information(host);
    EXPECT_EQ(information.GetMessage(), "You Must Connect First !!");
    information.SetMessage("Unit's Version Error !!");
    ModalScript modals;
    // Two queued mrOk answers, one per show; each ShowModal uses up the next one.
    modals.Answer(mrOk).Answer(mrOk);

    ShowModal(information);
    // Swapping the host's table between shows makes the second show take its caption from the new
    // table, while the message set by the caller stays.
    host.table = &LanguageTable::Simplified();
    ShowModal(information);

    EXPECT_EQ(modals.Requests()[0].caption, "Information");
    EXPECT_EQ(modals.Requests()[1].caption, LanguageTable::Simplified().Text("SID_INFO_TITLE"));
    EXPECT_EQ(Caption(information, "btnOK"), LanguageTable::Simplified().Text("SID_EXIT_OK"));
    EXPECT_EQ(information.GetMessage(), "Unit's Version Error !!");
}

TEST(AboutWindow, ItsOkSpeaksTheLanguageOfEachShow)
{
    FakeEditorHost host;
    TfmAbout about(host);
    ModalScript modals;
    modals.Answer(mrOk).Answer(mrOk);
    ShowModal(about);
    EXPECT_EQ(Caption(about, "btnOK"), "OK");
    host.table = &LanguageTable::Simplified();
    ShowModal(about);
    // The OK caption is set again at each show, so it follows whichever table is in effect at that
    // moment.
    EXPECT_EQ(Caption(about, "btnOK"), "确定");
}

TEST(ProgressWindow, RunsFromBeginToFinishWithinItsRange)
{
    FakeEditorHost host;
    TfmProcess progress(host);
    EXPECT_FALSE(progress.IsRunning());
    // Begin sets the range end to 26 and resets the position to 0.
    progress.Begin("Upload parameters now , please wait...", 26);
    EXPECT_TRUE(progress.IsRunning());
    EXPECT_EQ(progress.GetStatusText(), "Upload parameters now , please wait...");
    EXPECT_EQ(progress.GetPosition(), 0);
    // 24 plus one Advance gives 25; the later position of 99 lies past the range and is clamped to
    // its end, 26.
    progress.SetPosition(24);
    progress.Advance();
    EXPECT_EQ(progress.GetPosition(), 25);
    progress.SetPosition(99);
    EXPECT_EQ(progress.GetPosition(), 26);
    // The window is shown first so that the check after Finish proves Finish hides it.
    progress.show();
    progress.Finish();
    EXPECT_FALSE(progress.IsRunning());
    EXPECT_FALSE(progress.isVisible());
}

TEST(TrafficLog, KeepsLinesFromOtherThreadsOnlyWhileVisibleAndClearsToWhatFollows)
{
    FakeEditorHost host;
    TfmHidData log(host);
    // Each write runs on its own thread, which is joined before returning, so the line crosses
    // threads and appears only once the event loop delivers it.
    const auto writeFromWorker = [&](const QString& line) {
        std::thread worker([&] { log.Sink().Write(line); });
        worker.join();
    };

    writeFromWorker("COM W 10 02 00 01 01 12 10 03 01 ");
    // Spinning 20 ms gives any queued delivery time to land before checking that the hidden window
    // dropped the line.
    Spin(20);
    EXPECT_TRUE(log.Lines().isEmpty()) << "nothing is logged while the window is hidden";

    log.show();
    writeFromWorker("COM W first ");
    ASSERT_TRUE(WaitFor([&] { return log.Lines().size() == 1; }));
    // After the clear, only the later line is kept, so the list equals exactly that one line.
    log.bnClearClick();
    writeFromWorker("COM R second ");
    ASSERT_TRUE(WaitFor([&] { return log.Lines().size() == 1; }));
    EXPECT_EQ(log.Lines(), QStringList{"COM R second "});

    // Unlike hide, a window-manager minimise keeps logging: one more write brings the count from 1
    // to 2.
    ASSERT_TRUE(MinimiseByWindowManager(log));
    writeFromWorker("COM W third ");
    EXPECT_TRUE(WaitFor([&] { return log.Lines().size() == 2; })) << "minimised, the log goes on";
    log.hide();
}

TEST(PresetLists, RenameOneRowEachAndIgnoreRowsTheyDoNotHold)
{
    FakeEditorHost host;
    TfmStorePreset store(host);
    TfmRecallPreset recall(host);
    PresetNameBytes name;
    // Fills the name with the first name.size() characters of the literal.
    std::copy_n("Conference A  ", name.size(), name.begin());

    // Row 0 goes to the store list and row 21 to the recall list; store with 21 and recall with -1
    // are rows those lists do not hold, and the expected texts show that these calls change
    // nothing.
    store.SetPresetName(0, name);
    recall.SetPresetName(21, name);
    store.SetPresetName(21, name);
    recall.SetPresetName(-1, name);

    // The expected text is the default list text with only the one row spliced in, so any other
    // change fails the comparison.
    std::string expectedStore = StorePresetListText();
    SplicePresetName(expectedStore, 0, name);
    std::string expectedRecall = RecallPresetListText();
    SplicePresetName(expectedRecall, 21, name);
    EXPECT_EQ(store.PresetListText(), expectedStore);
    EXPECT_EQ(recall.PresetListText(), expectedRecall);
    // Guards against a splice that changes nothing, which would let both sides equal the defaults.
    EXPECT_NE(recall.PresetListText(), RecallPresetListText());
}

} // namespace
