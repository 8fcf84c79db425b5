/*
 * Tests the state the editor window has once the fixture has built it: its title, device id, page,
 * language, offline link, default preset and menu items, the colours of the gain overview curves,
 * the curve dirty masks, and the order in which every dialog is created. The StartUp fixture only
 * adds lookups by component name over `main`. The last three tests call StartInDemoMode before
 * they look at the scan and exit windows, while the others read the window straight after
 * construction. The exit tests close the editor either through the shown exit window's buttons or
 * through a modal answer.
 */
#include "support/EditorFixture.h"

#include "controls/LMyFFTDrawPhase.h"
#include "dialogs/FExit.h"
#include "mainwindow/ControlCaption.h"
#include "platform/LLabel.h"
#include "protocol/DefaultUnitImage.h"
#include "protocol/EditorConstants.h"
#include "protocol/LUnitControl.h"

#include <QAction>
#include <QMenu>

namespace {

// Item and Button dereference the FindComponentAs result without a check, so the name passed must
// be one the main window holds.
class StartUp : public EditorFixture {
protected:
    // Going through GetControlCaption lets labels, buttons, actions and menus all be compared as
    // plain text.
    QString Caption(const char* name) const { return GetControlCaption(main->FindComponent(name)); }
    QAction& Item(const char* name) const { return *main->FindComponentAs<QAction>(name); }
    LBitmapButton& Button(const char* name) const { return *main->FindComponentAs<LBitmapButton>(name); }
};

TEST_F(StartUp, OpensOfflineInEnglishOnTheGainPageWithTheDefaultsAndNoLink)
{
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
    EXPECT_EQ(main->GetDeviceId(), 1);
    EXPECT_EQ(Caption("lbShowIdNumber"), "ID : 1");
    EXPECT_EQ(main->GetCurrentPage(), TfmMain::GainPage);
    // The lime font on the gain button and the white font on the InA button are what mark the gain
    // page as current in the side menu.
    EXPECT_EQ(Button("rzbMenuGain").GetFontColor(), clLime);
    EXPECT_EQ(Button("rzbMenuInA").GetFontColor(), clWhite);

    EXPECT_EQ(main->GetLanguage(), "English");
    EXPECT_TRUE(Item("English").isChecked());
    EXPECT_FALSE(Item("ChineseSimplified").isChecked());
    EXPECT_FALSE(Item("ChineseTraditional").isChecked());
    EXPECT_EQ(Caption("rzbMenuLink"), "OffLine");
    EXPECT_EQ(Caption("Connected"), "Connect");
    EXPECT_EQ(Caption("File"), "File");
    // The language menu caption is expected in Chinese even while the editor runs in English.
    EXPECT_EQ(Caption("LanguageSel"), "语言");
    EXPECT_EQ(Caption("bStore"), "Store");

    EXPECT_FALSE(main->HasLink());
    EXPECT_FALSE(main->IsConnected());
    EXPECT_FALSE(main->IsOnline());
    EXPECT_EQ(main->UnitControl().GetImage(), DefaultUnitImage());
    EXPECT_EQ(Caption("lbPstNum"), "F00");
    EXPECT_EQ(Caption("lbPstName"), "Default Preset");
    // At start-up the Forget item is the checked one of the Memorize and Forget pair.
    EXPECT_TRUE(Item("Forget").isChecked());
    EXPECT_FALSE(Item("Memorize").isChecked());
    EXPECT_FALSE(main->IsRefreshing());

    // Only the network setup item is shown; the ID setting, HID data and Connect menu entries stay
    // hidden while offline.
    EXPECT_TRUE(Item("NetworkSetup").isVisible());
    EXPECT_FALSE(Item("SettingID").isVisible());
    EXPECT_FALSE(Item("HidData").isVisible());
    EXPECT_FALSE(main->FindComponentAs<QMenu>("Connect")->menuAction()->isVisible());
}

TEST_F(StartUp, TheGainOverviewsShowInputAAndOutput1InTheirColours)
{
    // Plot 0 on the input overview and plot 8 on the output overview use the same index into
    // CurveColors, so a curve's number picks its colour.
    const TPlotListMember* inputA = main->FindComponentAs<LMyFFTDrawPhase>("fftDrawGainIn")->Curves().FindPlot(0);
    const TPlotListMember* output1 = main->FindComponentAs<LMyFFTDrawPhase>("fftDrawGainOut")->Curves().FindPlot(8);
    ASSERT_NE(inputA, nullptr);
    ASSERT_NE(output1, nullptr);
    EXPECT_EQ(inputA->color, EditorConstants::CurveColors[0]);
    EXPECT_EQ(output1->color, EditorConstants::CurveColors[8]);
    EXPECT_FALSE(main->PlotOf(0).GetPhaseMode());
}

TEST_F(StartUp, EveryCurveIsMarkedOnEveryPlotOfItsSide)
{
    // The start-up refresh has marked every channel; the effect bus marks none.
    main->MarkCurveDirty(18);
    // Plots 0 to 7 hold mask 0xFF and plots 8 to 15 hold 0xFF00, one bit per channel of the same
    // side; marking channel 18 changes neither.
    for (int plot = 0; plot < 8; ++plot)
        EXPECT_EQ(main->CurveDirtyMask(plot), 0xFFu) << plot;
    for (int plot = 8; plot < 16; ++plot)
        EXPECT_EQ(main->CurveDirtyMask(plot), 0xFF00u) << plot;
}

TEST_F(StartUp, CreatesEveryWindowOnceInItsOrder)
{
    QStringList names;
    // The list fixes both which dialogs exist and their creation order, so adding or moving a
    // dialog changes this expectation.
    for (const LForm* form : main->Dialogs().All())
        names.append(form->objectName());
    EXPECT_EQ(names, (QStringList{"fmHidData",     "fmPeqRst",          "fmAbout",        "fmRs232Code",
                                  "fmRs232CodeEnglish", "fmLockPassWord", "fmLockSetup",   "fmNetwork",
                                  "fmProcess",     "fmInformation",     "fmExit",         "fmMemo",
                                  "fmRecallPreset", "fmChannelName",    "fmStorePreset",  "fmFactory",
                                  "fmIdSelect",    "fmTest",            "fmLinkSel",      "fmChNameList",
                                  "fmStoreName",   "fmNetworkSetup",    "fmCopy",         "fmPhantomPotent",
                                  "fmRvb",         "fmCamera",          "fmComp",         "fmAutoMix",
                                  "fmRs232Cmd",    "fmRs232CmdEnglish", "fmSubCtrl",      "fmGroupCtrl",
                                  "fmAec"}));
}

TEST_F(StartUp, ScansAMomentLaterAndStaysOfflineWhenNothingAnswers)
{
    StartInDemoMode();
    TfmNetwork& scan = *main->Dialogs().fmNetwork;
    // With nothing answering the scan, the scan window reports no device and is hidden again, and
    // the link button stays enabled but not pressed.
    EXPECT_EQ(scan.StatusText(), "No Device found.");
    EXPECT_FALSE(scan.isVisible());
    EXPECT_TRUE(Button("rzbMenuLink").isEnabled());
    EXPECT_FALSE(Button("rzbMenuLink").GetDown());
    EXPECT_FALSE(main->HasLink());
    EXPECT_EQ(main->windowTitle(), "KORVANE ZPT-550 DSP Processor Editor V1.0");
}

TEST_F(StartUp, ClosingWaitsForTheExitWindowAndItsCancelKeepsTheEditor)
{
    StartInDemoMode();
    TfmExit& exitWindow = *main->Dialogs().fmExit;
    // The first close is refused and the exit window is shown instead; btnExitClick acts as its
    // cancel, so a second close is refused as well.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(exitWindow.isVisible());

    exitWindow.btnExitClick();
    EXPECT_FALSE(exitWindow.isVisible());
    EXPECT_FALSE(main->close()) << "Cancel leaves the exit unconfirmed";
    EXPECT_TRUE(main->isVisible());

    // Only btnOKClick confirms the exit, hiding both the editor and the exit window.
    exitWindow.btnOKClick();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(exitWindow.isVisible());
}

TEST_F(StartUp, TheExitItemAsksModallyAndOkEndsTheEditor)
{
    StartInDemoMode();
    // The answer presses OK while fmExit is shown modally, so by the time trigger returns the
    // editor is already hidden.
    modals.Answer([](const ModalRequest& request) {
        EXPECT_EQ(request.formName, "fmExit");
        request.form->FindComponentAs<LBitmapButton>("btnOK")->Click();
        return int(mrNone);
    });
    Item("Exit").trigger();
    EXPECT_FALSE(main->isVisible());
}

} // namespace
