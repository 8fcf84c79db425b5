// A dialog open while the processor goes away: the scan window comes over it with "Link
// Broken", the user opens the address window from there, goes on in demo mode, leaves the
// dialog, and connects again with the link button; then the dialog opens again as before.
// The scan window opened over a dialog and opened again is where a hidden window's resources
// once given back made the editor crash.

#include "desk/DialogCases.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"

namespace {

class DialogOpenWhenTheLinkBreaks : public DialogCaseTest {
protected:
    TfmNetwork& ScanWindow() const { return *Dialogs().fmNetwork; }

    // Set in the scan window opens the address window over it, and it is left; where the address
    // window is the dialog already open under the scan window, Set leaves it where it is.
    std::vector<UserStep> SetFromTheScanWindow(const QWidget& dialog)
    {
        QWidget& setup = *Dialogs().fmNetworkSetup;
        const std::vector<UserStep> set = {Click(Control(ScanWindow(), "btnId"))};
        if (&dialog == &setup)
            return set;
        return OpenAndLeave(ScanWindow(), set, setup, {ByButton("bnExit")}, 1);
    }

    // The scan window over the dialog, telling that the link broke, its buttons ready.
    bool TellsTheLinkBrokeOver(const QWidget& dialog) const
    {
        return ScanWindow().isVisible() && ScanWindow().StatusText() == "Link Broken" && ScanWindow().ButtonsEnabled()
            && IsUpAbove(ScanWindow(), dialog);
    }
};

TEST_P(DialogOpenWhenTheLinkBreaks, OpensAgainOnceTheEditorIsOnlineAgain)
{
    QWidget& dialog = DialogWindow();
    QWidget& under = WindowUnderTheDialog();
    const std::vector<WayOut>& ways = Dialog().ways;
    EXPECT_TRUE(Run(Sequence({
        OpenTheWindowsUnderTheDialog(),
        OpenTheDialog(),
        {{[&] { return IsUpAbove(dialog, under); }, [this] { processor->Stop(); },
             Named(dialog, "up, for the processor to go away")},
            {[&] { return TellsTheLinkBrokeOver(dialog); }, [] {},
                Named(ScanWindow(), "up over the dialog, link broken")}},
        SetFromTheScanWindow(dialog),
        {Click(Control(ScanWindow(), "btnExit")),
            {[&] { return !ScanWindow().isVisible() && IsUp(dialog); }, [] {}, Named(dialog, "up again in demo mode")}},
        LeaveDownFrom(Case(), DialogLevel()),
        {{[this] { return IsUp(Main()); }, [this] { processor->Restart(); },
             Named(Main(), "up, the processor to come")},
            Click(Control(Main(), "rzbMenuLink")),
            {[this] { return IsOnlineAndIdle(); }, [] {}, Named(Main(), "online again")}},
        OpenTheWindowsUnderTheDialog(),
        OpenAndLeave(under, OpenTheDialog(), dialog, ways, static_cast<int>(ways.size())),
        LeaveTheWindowsUnderTheDialog(),
    })));
}

std::vector<StateCase> DialogsTheLinkBreaksUnder()
{
    std::vector<StateCase> cases;
    for (const char* name : {"AboutFromTheMenu", "StorePresetFromItsButton", "PresetNameOverTheStoreList",
             "ChannelNameOfAnInput", "ChannelNamesFromTheMenu", "SubControlFromTheMenu", "LinkFromTheMenu",
             "TestToneFromTheMenu", "SettingIdIpFromTheMenuOnline", "Rs232CodesFromTheMenu", "EqResetOfAnInput",
             "ReverbFromTheEffectBus", "CameraFromTheEffectBus", "CompressorFromTheEffectBus",
             "AutoMixerFromTheEffectBus", "EchoCancellerFromTheEffectBus"})
        cases.push_back({EditorState::Online, &DialogCaseNamed(name)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Online, DialogOpenWhenTheLinkBreaks, ::testing::ValuesIn(DialogsTheLinkBreaksUnder()), CaseName);

} // namespace
