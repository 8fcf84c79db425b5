#pragma once

#include "mainwindow/TfmMain.h"
#include "platform/LForm.h"

#include "simulator/Device.h"
#include "simulator/TcpServer.h"

#include "support/FakeHid.h"
#include "support/ModalWindows.h"
#include "support/XDesk.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The simulated processor on a loopback TCP port, which the editor's scan finds at its address.
class ProcessorOnLoopback {
public:
    ProcessorOnLoopback();
    // No processor on a serial port or USB; this one at the address.
    LinkEnvironment Environment() const;
    // Switched off and on again, at the same address.
    void Stop() { server.Stop(); }
    void Restart();
    // The editor polls its levels since the processor came on: its read-out is over.
    bool LevelsPolled() const;

    zpt550sim::Device device;

private:
    zpt550sim::TcpServer server{device};
    std::uint16_t port;
};

// A way the user leaves a dialog, and when the dialog shows it to the user.
struct WayOut {
    std::string name;
    std::function<void(XDesk&, QWidget&)> leave;
    std::function<bool(const XDesk&, const QWidget&)> offered = [](const XDesk&, const QWidget&) { return true; };
};
WayOut ByButton(const char* name);
WayOut ByEscape();
WayOut ByWindowManager();

// The editor as the program starts it, on an X display of the test's own with a window manager:
// its real windows and modal loops, and nothing answering them but the user's steps, which click,
// type and ask the window manager through the X server as a person at the desk does.
class OnTheDesk : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the editor's windows and shows the main one, which starts the scan.
    void Start(const LinkEnvironment& environment);

    // The control of the name on the window; the test fails at once without it.
    static QWidget& Control(const QWidget& window, const char* name);

    // The scan (the start-up one, with nothing to find) left with Demo.
    std::vector<UserStep> ToDemoMode();
    // Creates the editor's windows with the processor at its address; the start-up scan finds it,
    // and the steps wait until the editor has read it and is online and idle.
    std::vector<UserStep> StartOnline();
    bool IsOnlineAndIdle() const;

    // Where the user works: shown, restored, on the screen and holding the keyboard.
    bool IsUp(const QWidget& window) const;
    // Up, and stacked above the window it was opened from.
    bool IsUpAbove(const QWidget& window, const QWidget& opener) const;

    // A click on a control of a window that is up.
    UserStep Click(const QWidget& control);
    // A click on an item of the main menu, through the submenu it is in when it has one.
    std::vector<UserStep> MenuItem(const char* action);

    // With the dialog up above the opener, the user leaves it the way given; the opener is up
    // again.
    std::vector<UserStep> Leave(QWidget& dialog, const QWidget& opener, const WayOut& way);
    // The user opens the dialog with `open` (from the opener window, which is up) and leaves it
    // the ways given, in turn, for as many rounds.
    std::vector<UserStep> OpenAndLeave(const QWidget& opener, const std::vector<UserStep>& open, QWidget& dialog,
        const std::vector<WayOut>& ways, int rounds);
    // With the dialog up above the opener: the window manager minimises it and restores it, and
    // it is up again.
    std::vector<UserStep> MinimiseAndRestore(QWidget& dialog, const QWidget& opener);

    // Runs the user's steps; a failure tells how each window of the editor stood then.
    testing::AssertionResult Run(std::vector<UserStep> steps);
    std::string DescribeWindows() const;

    // The X screen as the user sees it, frames and all, left for a person to look at.
    static void SaveScreen(const QString& fileName);

    TfmMain& Main() const { return *main; }
    EditorDialogs& Dialogs() const { return main->Dialogs(); }

    XDesk desk;
    FakeHidBackend hidBus;
    std::unique_ptr<ProcessorOnLoopback> processor;
    std::unique_ptr<TfmMain> main;

private:
    ModalAnswerer scripted;
};

// What a step waits for, named after the window.
std::string Named(const QWidget& window, const std::string& state);

// The parts one after the other.
std::vector<UserStep> Sequence(std::initializer_list<std::vector<UserStep>> parts);
