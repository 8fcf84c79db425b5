/*
 * Describes each dialog case as a chain of levels, and turns a case into user steps. Each level
 * gives its window, how it is opened from the window under it, its ways out and an optional check
 * that it is ready. EveryDialogCase holds the list once, DialogCaseNamed picks a case from it, and
 * CasesIn pairs each case allowed in a state with that state, giving the test parameters. Through
 * WindowUnder, level 0 opens over the main window and each later level over the one before it. So
 * OpenBelow opens levels upward from 0, and LeaveDownFrom leaves them from the top down.
 */
#include "desk/DialogCases.h"

#include "dialogs/FAbout.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FComp.h"
#include "dialogs/FCopy.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FHidData.h"
#include "dialogs/FIdSelect.h"
#include "dialogs/FInformation.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FMemo.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "dialogs/FPeqRst.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "dialogs/FRvb.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "dialogs/FSubCtrl.h"
#include "dialogs/FTest.h"

#include "support/EditorStart.h"

#include <QAction>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace {

// An opener that chooses the named item of the main menu; page, control and closeTheWindowUnder
// keep their defaults.
Opener Menu(const char* item)
{
    return {.menuItem = item};
}

// An opener that clicks the named control on the window under the dialog, first clicking the page
// control when one is given, as Opening does.
Opener Clicked(const char* name, const char* page = nullptr)
{
    return {.page = page, .control = name};
}

// Turns a member of EditorDialogs into a plain function a Level can hold: the member is a template
// argument, so nothing is captured and the address fits Level's function pointer.
template <auto member>
QWidget& Dialog(EditorDialogs& dialogs)
{
    // Dereferences the member, so the window is asked for only once the editor has created its
    // dialogs.
    return *(dialogs.*member);
}

// The two ways out that need no named button, shared by most cases' lists.
const WayOut Escape = ByEscape();
const WayOut Close = ByWindowManager();

// The states a case runs in; CasesIn keeps a case for a state only if the state is in its list.
const std::vector<EditorState> Both = {EditorState::Demo, EditorState::Online};
const std::vector<EditorState> DemoOnly = {EditorState::Demo};
const std::vector<EditorState> OnlineOnly = {EditorState::Online};

} // namespace

// Each ways list is read in order. OpenAndLeave takes the ways round by round, wrapping at the
// end, while LeaveDownFrom and the tests leave by the first way alone, so a level below the dialog
// lists only the way it is left by. A case's beforehand item is chosen by OpenBelow before any
// level opens.
const std::vector<DialogCase>& EveryDialogCase()
{
    // Static, so it is built on the first call and lives as long as the program; StateCase and
    // DialogCaseNamed hand out pointers and references into it.
    static const std::vector<DialogCase> cases = {
        {"LinkFromTheMenu", Both,
            {{Dialog<&EditorDialogs::fmLinkSel>, Menu("Link"),
                {ByButton("bnExit"), Escape, Close, ByButton("bnSet")}}}},
        {"CopyFromTheMenu", Both,
            {{Dialog<&EditorDialogs::fmCopy>, Menu("Copy"), {ByButton("bnExit"), Escape, Close}}}},
        {"LockFromTheMenu", DemoOnly,
            {{Dialog<&EditorDialogs::fmLockSetup>, Menu("Lock"),
                {ByButton("btnExit"), Escape, Close, ByButton("btnOK")}}}},
        {"LockFromTheMenuOnline", OnlineOnly,
            {{Dialog<&EditorDialogs::fmLockSetup>, Menu("Lock"), {ByButton("btnExit"), Escape, Close}}}},
        {"SettingIdIpFromTheMenu", DemoOnly,
            {{Dialog<&EditorDialogs::fmNetworkSetup>, Menu("NetworkSetup"), {ByButton("bnExit"), Escape, Close}}}},
        {"SettingIdIpFromTheMenuOnline", OnlineOnly,
            {{Dialog<&EditorDialogs::fmNetworkSetup>, Menu("NetworkSetup"),
                {ByButton("bnExit"), Escape, Close, ByButton("bnSet")}}}},
        {"SettingIdFromTheHiddenMenuItem", Both,
            {{Dialog<&EditorDialogs::fmIdSelect>, Menu("SettingID"), {ByButton("bnExit"), Escape, Close}}}},
        {"TestToneFromTheMenu", Both,
            {{Dialog<&EditorDialogs::fmTest>, Menu("TestTone"), {ByButton("bnExit"), Escape, Close}}}},
        {"ChannelNamesFromTheMenu", Both,
            {{Dialog<&EditorDialogs::fmChNameList>, Menu("ChNameList"),
                {ByButton("btnCancel"), Escape, Close, ByButton("btnOK")}}}},
        {"SubControlFromTheMenu", Both, {{Dialog<&EditorDialogs::fmSubCtrl>, Menu("SubCtrl"), {Escape, Close}}}},
        {"GroupControlFromTheMenu", Both, {{Dialog<&EditorDialogs::fmGroupCtrl>, Menu("GroupCtrl"), {Escape, Close}}}},
        {"Rs232CodesFromTheMenu", Both, {{Dialog<&EditorDialogs::fmRs232CmdEnglish>, Menu("Rs232Code"), {Close}}}},
        {"Rs232CodesInChineseFromTheMenu", Both, {{Dialog<&EditorDialogs::fmRs232Cmd>, Menu("Rs232Code"), {Close}}},
            "ChineseSimplified"},
        {"AboutFromTheMenu", Both,
            {{Dialog<&EditorDialogs::fmAbout>, Menu("About"), {ByButton("btnOK"), Escape, Close}}}},
        {"ExitFromTheMenu", Both,
            {{Dialog<&EditorDialogs::fmExit>, Menu("Exit"), {ByButton("btnCancel"), Escape, Close}}}},
        {"ExitFromTheMainWindowsClose", Both,
            {{Dialog<&EditorDialogs::fmExit>, {.closeTheWindowUnder = true}, {ByButton("btnCancel"), Escape, Close}}}},
        {"FactoryDefaultOfflineTellsToConnect", DemoOnly,
            {{Dialog<&EditorDialogs::fmInformation>, Menu("FactoryDefault"), {ByButton("btnOK"), Escape, Close}}}},
        {"FactoryDefaultFromTheMenu", OnlineOnly,
            {{Dialog<&EditorDialogs::fmFactory>, Menu("FactoryDefault"), {ByButton("bnCancel"), Escape, Close}}}},
        {"MemoFromTheHiddenMenuItem", Both, {{Dialog<&EditorDialogs::fmMemo>, Menu("MemoShow"), {Close}}}},
        {"TrafficFromTheHiddenMenuItem", Both, {{Dialog<&EditorDialogs::fmHidData>, Menu("HidData"), {Close}}}},
        {"PreampToolFromTheHiddenMenuItem", Both,
            {{Dialog<&EditorDialogs::fmPhantomPotent>, Menu("PhantomPotent"), {Close}}}},
        {"ScanFromTheLinkButton", DemoOnly,
            {{Dialog<&EditorDialogs::fmNetwork>, Clicked("rzbMenuLink"), {ByButton("btnExit"), Escape, Close},
                [](EditorDialogs& dialogs) {
                    // The scan window is up before it is ready, so Open waits on this check after
                    // the click as well. It is a lambda with no capture, so it converts to Level's
                    // function pointer.
                    return dialogs.fmNetwork->isVisible() && dialogs.fmNetwork->ButtonsEnabled();
                }}}},
        {"StorePresetFromItsButton", Both,
            {{Dialog<&EditorDialogs::fmStorePreset>, Clicked("bStore"), {ByButton("bnCancel"), Escape, Close}}}},
        {"RecallPresetFromItsButton", Both,
            {{Dialog<&EditorDialogs::fmRecallPreset>, Clicked("bRecall"), {ByButton("bnCancel"), Escape, Close}}}},
        {"PresetNameOverTheStoreList", Both,
            {{Dialog<&EditorDialogs::fmStorePreset>, Clicked("bStore"), {ByButton("bnCancel")}},
                {Dialog<&EditorDialogs::fmStoreName>, Clicked("vledPresetName"),
                    {ByButton("bnCancel"), Escape, Close}}}},
        {"PresetNameOverTheRecallList", Both,
            {{Dialog<&EditorDialogs::fmRecallPreset>, Clicked("bRecall"), {ByButton("bnCancel")}},
                {Dialog<&EditorDialogs::fmStoreName>, Clicked("vledPresetName"),
                    {ByButton("bnCancel"), Escape, Close}}}},
        {"EqResetOfAnInput", Both,
            {{Dialog<&EditorDialogs::fmPeqRst>, Clicked("vrbEqResetInA", "rzbMenuInA"),
                {ByButton("btnCancel"), Escape, Close, ByButton("btnOK")}}}},
        {"EqResetOfAnOutput", Both,
            {{Dialog<&EditorDialogs::fmPeqRst>, Clicked("vrbEqResetOut1", "rzbMenuOut1"),
                {ByButton("btnCancel"), Escape, Close}}}},
        {"EqResetOfTheEffectBus", Both,
            {{Dialog<&EditorDialogs::fmPeqRst>, Clicked("vrbEqResetEff", "rzbMenuEff"),
                {ByButton("btnCancel"), Escape, Close}}}},
        {"ChannelNameOfAnInput", Both,
            {{Dialog<&EditorDialogs::fmChannelName>, Clicked("lbMatrixChNameInA", "rzbMenuMatrix"),
                {ByButton("bnCancel"), Escape, Close, ByButton("btnOK")}}}},
        {"ChannelNameOfAnOutput", Both,
            {{Dialog<&EditorDialogs::fmChannelName>, Clicked("lbMatrixChNameOut1", "rzbMenuMatrix"),
                {ByButton("bnCancel"), Escape, Close}}}},
        {"ReverbFromTheEffectBus", Both,
            {{Dialog<&EditorDialogs::fmRvb>, Clicked("rzbEffectSetEff", "rzbMenuEff"), {Escape, Close}}}},
        {"CameraFromTheEffectBus", Both,
            {{Dialog<&EditorDialogs::fmCamera>, Clicked("rzbCameraSetEff", "rzbMenuEff"), {Escape, Close}}}},
        {"CompressorFromTheEffectBus", Both,
            {{Dialog<&EditorDialogs::fmComp>, Clicked("rzbCompSetEff", "rzbMenuEff"), {Escape, Close}}}},
        {"AutoMixerFromTheEffectBus", Both,
            {{Dialog<&EditorDialogs::fmAutoMix>, Clicked("rzbAutoMixSetEff", "rzbMenuEff"), {Escape, Close}}}},
        {"EchoCancellerFromTheEffectBus", Both,
            {{Dialog<&EditorDialogs::fmAec>, Clicked("rzbAecSetEff", "rzbMenuEff"), {Escape, Close}}}},
    };
    return cases;
}

// Finds a case by a linear search for its exact name; a name not listed throws
// std::invalid_argument, which names the missing case.
const DialogCase& DialogCaseNamed(std::string_view name)
{
    const std::vector<DialogCase>& cases = EveryDialogCase();
    const auto found = std::find_if(
        cases.begin(), cases.end(), [&](const DialogCase& dialogCase) { return name == dialogCase.name; });
    if (found == cases.end())
        throw std::invalid_argument("no dialog case " + std::string(name));
    return *found;
}

// Keeps the list's order, so test instances appear as the cases are listed. A case for both states
// appears in both calls: LockFromTheMenu is only in CasesIn(Demo), and LockFromTheMenuOnline only
// in CasesIn(Online).
std::vector<StateCase> CasesIn(EditorState state)
{
    std::vector<StateCase> chosen;
    for (const DialogCase& dialog : EveryDialogCase())
        if (std::find(dialog.states.begin(), dialog.states.end(), state) != dialog.states.end())
            chosen.push_back({state, &dialog});
    return chosen;
}

// gtest finds this overload by argument-dependent lookup when it prints a parameter; only the
// case's name is written, not the state.
void PrintTo(const StateCase& stateCase, std::ostream* out)
{
    *out << stateCase.dialog->name;
}

// Each instance is named by its case alone; the instantiation prefixes InDemoMode and Online tell
// the states apart. The names stay unique within an instantiation because every case name differs
// and CasesIn adds a case at most once.
std::string CaseName(const ::testing::TestParamInfo<StateCase>& info)
{
    return info.param.dialog->name;
}

void DialogCaseOnTheDesk::StartIn(EditorState state)
{
    // Online starts a processor on loopback and waits until the editor is online and idle;
    // otherwise the editor starts with no devices and leaves the scan window by its exit button.
    if (state == EditorState::Online) {
        ASSERT_TRUE(Run(StartOnline()));
    } else {
        // Start has to come before ToDemoMode is built, because ToDemoMode looks up the scan
        // window's exit control while it builds its steps.
        Start(NoDevices());
        ASSERT_TRUE(Run(ToDemoMode()));
    }
}

QWidget& DialogCaseOnTheDesk::WindowOf(const DialogCase& dialogCase, std::size_t level)
{
    // The widget is fetched from the current editor's dialogs each time, since the static list
    // outlives each test's editor.
    return dialogCase.levels[level].window(Dialogs());
}

QWidget& DialogCaseOnTheDesk::WindowUnder(const DialogCase& dialogCase, std::size_t level)
{
    // Level 0 opens over the main window, and level n over the window of level n-1; in
    // PresetNameOverTheStoreList, level 1 (the name dialog) has fmStorePreset under it.
    return level == 0 ? static_cast<QWidget&>(Main()) : WindowOf(dialogCase, level - 1);
}

std::vector<UserStep> DialogCaseOnTheDesk::Open(const DialogCase& dialogCase, std::size_t level)
{
    std::vector<UserStep> steps = Opening(dialogCase, level);
    // Where the level has a settled check, it is appended as a step with nothing to do, so the
    // opening ends only once the window is ready.
    if (auto settled = dialogCase.levels[level].settled)
        steps.push_back({[this, settled] { return settled(Dialogs()); }, [] {},
            Named(WindowOf(dialogCase, level), "ready for the user")});
    return steps;
}

std::vector<UserStep> DialogCaseOnTheDesk::OpenBelow(const DialogCase& dialogCase, std::size_t level)
{
    std::vector<UserStep> steps;
    // The beforehand item is chosen first, since it decides what the opener opens; with level 0
    // only its steps, if any, are returned.
    if (dialogCase.beforehand)
        steps = MenuItem(dialogCase.beforehand);
    for (std::size_t below = 0; below < level; ++below)
        steps = Sequence({steps, Open(dialogCase, below)});
    return steps;
}

std::vector<UserStep> DialogCaseOnTheDesk::LeaveDownFrom(const DialogCase& dialogCase, std::size_t level)
{
    std::vector<UserStep> steps;
    // Counts down from level to 0 without wrapping below zero, because left-- > 0 tests before
    // decrementing. With level 1, it leaves level 1 and then level 0, each by its first way, and
    // each time waits for the window under it to come up again.
    for (std::size_t left = level + 1; left-- > 0;)
        steps = Sequence({steps,
            Leave(WindowOf(dialogCase, left), WindowUnder(dialogCase, left), dialogCase.levels[left].ways.front())});
    return steps;
}

std::vector<UserStep> DialogCaseOnTheDesk::Opening(const DialogCase& dialogCase, std::size_t level)
{
    const Opener& opener = dialogCase.levels[level].opener;
    QWidget& under = WindowUnder(dialogCase, level);
    // The opener's fields are tried in this order: a menu item first, then closing the window
    // under, then clicks; a default Opener yields no steps.
    if (opener.menuItem)
        return MenuItemOrHidden(opener.menuItem);
    // The window manager's close of the window under it is the opener, once that window is up.
    if (opener.closeTheWindowUnder)
        return {{[this, &under] { return IsUp(under); }, [this, &under] { desk.Close(under); }, Named(under, "up")}};
    std::vector<UserStep> steps;
    // The page is clicked before the control, so the control's page is shown by the time the
    // control is clicked; a null name is skipped, and Control throws while building if the window
    // has no such control.
    for (const char* name : {opener.page, opener.control})
        if (name)
            steps.push_back(Click(Control(under, name)));
    return steps;
}

std::vector<UserStep> DialogCaseOnTheDesk::MenuItemOrHidden(const char* name)
{
    // An item found but not visible is triggered directly once the main window is up; a visible
    // item, or one not found, goes through MenuItem, which reports a missing one as a failure.
    auto* action = Main().findChild<QAction*>(QLatin1String(name));
    if (action && !action->isVisible())
        return {{[this] { return IsUp(Main()); }, [action] { action->trigger(); }, Named(Main(), "up")}};
    return MenuItem(name);
}

void DialogCaseTest::SetUp()
{
    DialogCaseOnTheDesk::SetUp();
    // The base SetUp uses ASSERT, which returns only from that function, so a fatal failure there
    // is checked here before the editor is started.
    if (!HasFatalFailure())
        StartIn(GetParam().state);
}

std::vector<UserStep> DialogCaseTest::LeaveTheWindowsUnderTheDialog()
{
    // With the dialog at level 0 only the main window is under it, and nothing is left; otherwise
    // levels DialogLevel()-1 down to 0 are left.
    return DialogLevel() > 0 ? LeaveDownFrom(Case(), DialogLevel() - 1) : std::vector<UserStep>{};
}
