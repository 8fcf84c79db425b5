// The scan dialog and the unlock prompt closed or minimised by the window manager, on the real
// windows with their own modal loops, against the simulated processor on pty pairs: closed, the
// editor ends where Demo or Cancel leaves it; minimised, the dialog goes on until its own
// buttons end it.

#include "e2e/EditorScanFixture.h"
#include "e2e/SimulatorRecord.h"

#include "dialogs/FLockPassWord.h"
#include "dialogs/FNetWorkScan.h"
#include "mainwindow/ControlCaption.h"
#include "mainwindow/ProgramCaption.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/core/TimingScale.h"
#include "support/ModalWindows.h"
#include "support/WindowInput.h"

#include "simulator/Device.h"
#include "simulator/PtyServer.h"

#include <QApplication>

#include <array>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace Code = CommandCode;

// A processor on a pty pair.
struct ProcessorOnPty {
    ProcessorOnPty() : path(QString::fromStdString(server.Start())) {}
    // Every frame the editor wrote to it so far, once it has received them all (a mark written
    // behind them tells; the marks, malformed on purpose, are left out).
    std::vector<BSTM> FramesFromTheEditor()
    {
        EXPECT_TRUE(server.WaitUntilAllReceived(std::chrono::seconds(10)));
        std::vector<BSTM> frames;
        for (const zpt550sim::ReceivedFrame& received : device.ReceivedFrames())
            if (received.wellFormed)
                frames.push_back(received.bytes);
        return frames;
    }
    zpt550sim::Device device;
    zpt550sim::PtyServer server{device};
    QString path;
};

// One way out of a dialog: its own button, or the window manager's close.
struct Way {
    const char* name;
    std::function<void(LForm&)> leave;
};

Way WindowManagersClose()
{
    return {"window manager", [](LForm& dialog) { CloseByWindowManager(dialog); }};
}

class ClosedByWindowManager : public EditorScanFixture {
protected:
    void TearDown() override
    {
        main.reset();
        SetTimingScale(1);
    }

    // The editor on the serial ports, not yet shown.
    void CreateEditor(const QStringList& ports)
    {
        LinkEnvironment environment = NoDevices();
        environment.serialPorts = ports;
        main = std::make_unique<TfmMain>(environment, &hidBus);
        main->CreateDialogs();
    }

    // Shows the editor, which starts its scan, and takes the user's steps in the dialog while it
    // runs modally; returns when the dialog has gone. False when a step could not be taken.
    bool ShowAndAct(LForm& dialog, std::vector<UserStep> steps)
    {
        const ModalWindowsWait waiting;
        const UserInModalWindow user(dialog, std::move(steps), [] {});
        main->show();
        WaitFor([&] { return user.Over() && !dialog.isVisible(); }, 60000);
        return user.AllTaken();
    }

    // Once `ready` holds while the dialog is up, leaves it the way given, as the user would.
    bool StartAndLeave(const QStringList& ports, LForm& (*dialogOf)(TfmMain&), const std::function<bool()>& ready,
                       const Way& way)
    {
        CreateEditor(ports);
        LForm& dialog = dialogOf(*main);
        return ShowAndAct(dialog, {{ready, [&] { way.leave(dialog); }}});
    }

    // What the user sees of the connection, and whether a new one can start.
    std::string EditorState() const
    {
        const auto* link = main->FindComponentAs<QWidget>("rzbMenuLink");
        const auto* connect = main->FindComponentAs<QWidget>("Connect");
        std::ostringstream state;
        state << "link open " << main->HasLink() << ", online " << main->IsOnline() << ", link button \""
              << GetControlCaption(link).toStdString() << "\" enabled " << link->isEnabled() << ", Connect \""
              << GetControlCaption(connect).toStdString() << "\" enabled " << connect->isEnabled() << ", title \""
              << main->windowTitle().toStdString() << '"';
        return state.str();
    }

    static LForm& ScanOf(TfmMain& editor) { return *editor.Dialogs().fmNetwork; }
    static LForm& UnlockPromptOf(TfmMain& editor) { return *editor.Dialogs().fmLockPassWord; }
};

TEST_F(ClosedByWindowManager, TheScanDialogLeavesTheEditorInDemoModeAsDemoDoes)
{
    SetTimingScale(0.05);
    struct Moment {
        const char* name;
        std::function<bool()> ready;
    };
    const Moment moments[] = {
        {"while a port is tried", [this] { return main->HasLink(); }},
        {"once nothing was found", [this] { return ScanExhausted(); }},
    };
    const std::array<Way, 2> ways = {
        Way{"Demo", [](LForm& scan) { static_cast<TfmNetwork&>(scan).btnExitClick(); }},
        WindowManagersClose(),
    };
    for (const Moment& moment : moments) {
        std::array<std::string, 2> states;
        for (std::size_t way = 0; way < ways.size(); ++way) {
            SCOPED_TRACE(std::string(moment.name) + ", " + ways[way].name);
            // Two processors that take every frame and answer none.
            std::array<ProcessorOnPty, 2> silent;
            zpt550sim::Faults faults;
            faults.silentFrom = 1;
            auto framesTaken = [&] {
                return silent[0].FramesFromTheEditor().size() + silent[1].FramesFromTheEditor().size();
            };
            for (ProcessorOnPty& processor : silent)
                processor.device.SetFaults(faults);
            ASSERT_TRUE(StartAndLeave({silent[0].path, silent[1].path}, ScanOf, moment.ready,
                                      ways[way]));
            const std::size_t framesWhenLeft = framesTaken();
            // Long enough for the scan's watchdog to have moved on to the next port, had it run on.
            Spin(ScaledMs(3 * TfmNetwork::SerialAttemptMs));
            EXPECT_EQ(framesTaken(), framesWhenLeft) << "the scan has stopped";
            EXPECT_FALSE(main->HasLink());
            EXPECT_TRUE(main->FindComponentAs<QWidget>("rzbMenuLink")->isEnabled()) << "a new scan can start";
            states[way] = EditorState();
            main.reset();
        }
        EXPECT_EQ(states[1], states[0]) << moment.name;
    }
}

TEST_F(ClosedByWindowManager, TheUnlockPromptDisconnectsAsCancelDoes)
{
    const std::array<Way, 2> ways = {
        Way{"Cancel", [](LForm& prompt) { ClickOn(*prompt.FindComponentAs<QWidget>("bnCancel")); }},
        WindowManagersClose(),
    };
    std::array<std::string, 2> states;
    for (std::size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(ways[way].name);
        ProcessorOnPty locked;
        locked.device.LockPanel({'1', '2', '3', '4'});
        ASSERT_TRUE(StartAndLeave({locked.path}, UnlockPromptOf, [] { return true; }, ways[way]));
        ASSERT_TRUE(WaitFor([&] { return !main->HasLink(); })) << "the link is dropped";
        const std::vector<ReceivedRequest> requests = RequestsIn(locked.FramesFromTheEditor());
        const std::vector<ReceivedRequest> expected = {{Code::CM_MCS_CONNECT, {}},
                                                       {Code::CM_MCS_IDENTITY, {}},
                                                       {Code::CM_MCS_LOCK_STATUS, {}},
                                                       {Code::CM_MCS_DISCONNECT, {}}};
        EXPECT_EQ(requests, expected) << "no read-out, no level poll, no edit reaches the locked processor";
        EXPECT_FALSE(main->IsOnline());
        EXPECT_EQ(main->windowTitle(), ProgramCaption()) << "no longer connected";
        EXPECT_TRUE(main->FindComponentAs<QWidget>("rzbMenuLink")->isEnabled()) << "a new scan can start";
        states[way] = EditorState();
        main.reset();
    }
    EXPECT_EQ(states[1], states[0]);
}

// The window manager's minimise of a dialog, and then of the main window under it (some window
// managers minimise every window of the application at once), and the main window's restore:
// the dialog's run goes on and blocks the main window, and the dialog comes back as it was.
std::vector<UserStep> MinimiseAndRestore(TfmMain& editor, LForm& dialog, const std::function<void()>& whileMinimised)
{
    const auto now = [] { return true; };
    return {
        {now, [&dialog] { EXPECT_TRUE(MinimiseByWindowManager(dialog)); }},
        {now,
         [&editor, &dialog, whileMinimised] {
             EXPECT_TRUE(dialog.IsModal()) << "the dialog's run goes on";
             EXPECT_EQ(dialog.GetModalResult(), mrNone);
             EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "the main window stays blocked";
             whileMinimised();
             EXPECT_TRUE(MinimiseByWindowManager(editor));
         }},
        {now,
         [&editor, &dialog] {
             EXPECT_TRUE(dialog.IsModal());
             EXPECT_TRUE(RestoreByWindowManager(editor));
             EXPECT_TRUE(WaitFor([&] { return !dialog.isMinimized() && dialog.isActiveWindow(); }))
                 << "the dialog comes back with the window it blocks";
         }},
    };
}

TEST_F(ClosedByWindowManager, AMinimisedUnlockPromptGoesOnAndUnlocksOnceRestored)
{
    ProcessorOnPty locked;
    locked.device.LockPanel({'1', '2', '3', '4'});
    CreateEditor({locked.path});
    LForm& prompt = UnlockPromptOf(*main);
    auto& entry = *prompt.FindComponentAs<LEdit>("edName");
    auto& mute = *main->FindComponentAs<LBitmapButton>("rzbMuteInA");

    std::vector<UserStep> steps = {
        {[&] { return QGuiApplication::focusWindow() == WindowOf(prompt); }, [] { TypeText("1234"); }}};
    for (UserStep& step : MinimiseAndRestore(*main, prompt, [&] { ClickOn(mute); }))
        steps.push_back(std::move(step));
    steps.push_back({[] { return true; },
                     [&] {
                         ASSERT_TRUE(prompt.isVisible());
                         EXPECT_EQ(entry.text(), "1234") << "restored, the prompt keeps what was typed";
                         ClickOn(*prompt.FindComponentAs<QWidget>("btnOK"));
                     }});
    ASSERT_TRUE(ShowAndAct(prompt, std::move(steps)));

    ASSERT_TRUE(WaitFor([&] { return LevelPolls(FramesReceivedBy(locked.device)) > 0; }, 30000))
        << "the read-out ends, levels flow";
    EXPECT_TRUE(main->IsOnline());
    EXPECT_EQ(Count(CodesOf(locked.FramesFromTheEditor()), Code::CM_MCS_MUTE), 0u)
        << "the click behind the prompt reached nothing";
    EXPECT_FALSE(mute.GetDown()) << "read back unmuted";
}

TEST_F(ClosedByWindowManager, AMinimisedScanDialogGoesOnAndLeavesForDemoOnceRestored)
{
    SetTimingScale(0.05);
    const Way demoButton{"Demo", [](LForm& scan) { ClickOn(*scan.FindComponentAs<QWidget>("btnExit")); }};
    ASSERT_TRUE(StartAndLeave({}, ScanOf, [this] { return ScanExhausted(); }, demoButton));
    const std::string demo = EditorState();
    main.reset();

    CreateEditor({});
    LForm& scan = ScanOf(*main);
    std::vector<UserStep> steps = MinimiseAndRestore(*main, scan, [] {});
    steps.push_back({[this] { return ScanExhausted(); },
                     [&] {
                         ASSERT_TRUE(scan.isVisible());
                         demoButton.leave(scan);
                     }});
    ASSERT_TRUE(ShowAndAct(scan, std::move(steps)));
    EXPECT_EQ(EditorState(), demo);
    EXPECT_TRUE(main->FindComponentAs<QWidget>("rzbMenuLink")->isEnabled()) << "OffLine starts a new scan";
}

} // namespace
