#pragma once

#include "desk/OnTheDesk.h"

#include <gtest/gtest.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Every dialog of the editor with each of its openers and ways out, as the desk tests go through
// them.

enum class EditorState { Demo, Online };

// How the user reaches a dialog from the window under it: an item of the main menu (one the
// menu keeps hidden is triggered as only code can), or a control of the window under it, on one
// of the main window's pages, or the window manager's close of the window under it.
struct Opener {
    const char* menuItem = nullptr;
    const char* page = nullptr;
    const char* control = nullptr;
    bool closeTheWindowUnder = false;
};

// One window the dialog opens over, or the dialog itself: how it is opened and left, and when
// it is ready for the user to leave it, where that is later than when it is up.
struct Level {
    QWidget& (*window)(EditorDialogs&);
    Opener opener;
    std::vector<WayOut> ways;
    bool (*settled)(EditorDialogs&) = nullptr;
};

// A dialog reached one way: the windows down to it, each opened from the one under it.
struct DialogCase {
    const char* name;
    std::vector<EditorState> states;
    // The windows down to the dialog, from the one opened over the main window.
    std::vector<Level> levels;
    // A menu item chosen once before, which decides what the opener opens.
    const char* beforehand = nullptr;
};

// Every dialog with each of its openers.
const std::vector<DialogCase>& EveryDialogCase();
const DialogCase& DialogCaseNamed(std::string_view name);

// A dialog case in a state of the editor.
struct StateCase {
    EditorState state;
    const DialogCase* dialog;
};
std::vector<StateCase> CasesIn(EditorState state);
// The case by its name, where a test's name shows its parameter.
void PrintTo(const StateCase& stateCase, std::ostream* out);
std::string CaseName(const ::testing::TestParamInfo<StateCase>& info);

// The editor on the desk, going through the windows of dialog cases.
class DialogCaseOnTheDesk : public OnTheDesk {
protected:
    // Started as the program starts, then left in the state.
    void StartIn(EditorState state);

    QWidget& WindowOf(const DialogCase& dialogCase, std::size_t level);
    QWidget& WindowUnder(const DialogCase& dialogCase, std::size_t level);
    // The user opens the window of the level from the one under it, and waits until it is ready.
    std::vector<UserStep> Open(const DialogCase& dialogCase, std::size_t level);
    // The windows of the levels below the given one opened, the first over the main window; and
    // the case's choice beforehand.
    std::vector<UserStep> OpenBelow(const DialogCase& dialogCase, std::size_t level);
    // The windows of the given level and the ones below it left, each its first way.
    std::vector<UserStep> LeaveDownFrom(const DialogCase& dialogCase, std::size_t level);

private:
    std::vector<UserStep> Opening(const DialogCase& dialogCase, std::size_t level);
    // A hidden item has no place on the screen to click; code triggers it.
    std::vector<UserStep> MenuItemOrHidden(const char* name);
};

// A desk test of one dialog case in one state: the editor is started in the state, and the case's
// dialog and the window it opens over are at hand.
class DialogCaseTest : public DialogCaseOnTheDesk, public ::testing::WithParamInterface<StateCase> {
protected:
    void SetUp() override;

    const DialogCase& Case() const { return *GetParam().dialog; }
    // The dialog is the last level; the levels before it are the windows it opens over.
    std::size_t DialogLevel() const { return Case().levels.size() - 1; }
    const Level& Dialog() const { return Case().levels[DialogLevel()]; }
    QWidget& DialogWindow() { return WindowOf(Case(), DialogLevel()); }
    QWidget& WindowUnderTheDialog() { return WindowUnder(Case(), DialogLevel()); }
    std::vector<UserStep> OpenTheWindowsUnderTheDialog() { return OpenBelow(Case(), DialogLevel()); }
    std::vector<UserStep> OpenTheDialog() { return Open(Case(), DialogLevel()); }
    // With the dialog left, the windows under it left too.
    std::vector<UserStep> LeaveTheWindowsUnderTheDialog();
};
