// The scan dialog and the unlock prompt closed by the window manager, on the real windows with
// their own modal loops, against the simulated processor on pty pairs: the editor ends where
// Demo or Cancel leaves it.

#include "e2e/EditorScanFixture.h"
#include "e2e/ModalWindows.h"
#include "e2e/SimulatorRecord.h"

#include "dialogs/FLockPassWord.h"
#include "dialogs/FNetWorkScan.h"
#include "mainwindow/ControlCaption.h"
#include "mainwindow/ProgramCaption.h"
#include "platform/core/TimingScale.h"
#include "support/WindowInput.h"

#include "simulator/Device.h"
#include "simulator/PtyServer.h"

#include <algorithm>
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

    // Starts the editor on the serial ports and, once `ready` holds while the dialog is up, leaves
    // it the way given, as the user would; returns when the dialog has gone. False when the
    // dialog never came up or `ready` never held.
    bool StartAndLeave(const QStringList& ports, LForm& (*dialogOf)(TfmMain&), const std::function<bool()>& ready,
                       const Way& way)
    {
        const ModalWindowsWait waiting;
        LinkEnvironment environment = NoDevices();
        environment.serialPorts = ports;
        main = std::make_unique<TfmMain>(environment, &hidBus);
        main->CreateDialogs();
        LForm& dialog = dialogOf(*main);
        bool left = false;
        const bool shown = ActInModalWindow(
            dialog,
            [&] {
                main->show();
                WaitFor([&] { return left && !dialog.isVisible(); }, 60000);
            },
            [&] {
                left = WaitFor(ready, 30000);
                if (left)
                    way.leave(dialog);
            },
            [&] {});
        return shown && left;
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
            // The editor's frames the processors have taken, once each has taken a mark written
            // behind everything so far.
            auto framesTaken = [&] {
                std::size_t frames = 0;
                for (ProcessorOnPty& processor : silent) {
                    EXPECT_TRUE(processor.server.WaitUntilAllReceived(std::chrono::seconds(10)));
                    const std::vector<zpt550sim::ReceivedFrame> received = processor.device.ReceivedFrames();
                    frames += static_cast<std::size_t>(std::count_if(
                        received.begin(), received.end(), [](const auto& frame) { return frame.wellFormed; }));
                }
                return frames;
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
        const std::vector<ReceivedRequest> requests = RequestsIn(FramesReceivedBy(locked.device));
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

} // namespace
