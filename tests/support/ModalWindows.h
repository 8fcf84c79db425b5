#pragma once

#include "platform/ModalSeam.h"

#include "support/EventLoop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// While it lives, modal windows wait for the user as in the running editor.
class ModalWindowsWait {
public:
    ModalWindowsWait() : previous(SetModalAnswerer({})) {}
    ~ModalWindowsWait() { SetModalAnswerer(std::move(previous)); }
    ModalWindowsWait(const ModalWindowsWait&) = delete;
    ModalWindowsWait& operator=(const ModalWindowsWait&) = delete;

private:
    ModalAnswerer previous;
};

// The failed checks of the running test so far: a step that adds one has failed.
inline int FailuresSoFar()
{
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int part = 0; part < result->total_part_count(); ++part)
        failures += result->GetTestPartResult(part).failed() ? 1 : 0;
    return failures;
}

// One step of the user's in a modal window: it is taken once `ready` holds, which a failing
// test names by `awaited`.
struct UserStep {
    std::function<bool()> ready;
    std::function<void()> act;
    std::string awaited = {};
};

// The user at a modal window, from when it is made: once the window is up, the steps are taken
// in turn, each from whichever event loop runs then (the window's own run while it lasts), so
// what a step did has reached that run before the next step looks. A window the user leaves
// open at the end is left by `leave`. A step that fails (a failed check inside it) or whose
// `ready` does not hold within stepLimitMs gives up the rest: the window is left by `leave`, and
// hidden if it is still open, which ends its run, so that a failing test ends at once.
class UserInModalWindow {
public:
    UserInModalWindow(QWidget& window, std::vector<UserStep> steps, std::function<void()> leave,
                      int stepLimitMs = 30000)
        : window(window), steps(std::move(steps)), leave(std::move(leave)), stepLimitMs(stepLimitMs)
    {
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [this] { Tick(); });
        tick.start();
    }

    // Every step taken, or the rest given up.
    bool Over() const { return givenUp || next == steps.size(); }
    bool AllTaken() const { return !givenUp && next == steps.size(); }

private:
    void Tick()
    {
        if (next == 0 && !window.isVisible())
            return;
        if (!waiting.isValid())
            waiting.start();
        if (next < steps.size()) {
            if (steps[next].ready()) {
                const int failuresBefore = FailuresSoFar();
                steps[next++].act();
                givenUp = FailuresSoFar() > failuresBefore;
                waiting.restart();
            } else if (waiting.elapsed() >= stepLimitMs) {
                givenUp = true;
            }
            if (!Over())
                return;
        }
        tick.stop();
        if (window.isVisible())
            leave();
        if (givenUp && window.isVisible())
            window.hide();
    }

    QWidget& window;
    std::vector<UserStep> steps;
    std::function<void()> leave;
    int stepLimitMs;
    std::size_t next = 0;
    bool givenUp = false;
    QElapsedTimer waiting;
    QTimer tick;
};

// Runs open, which shows the window modally, with the user at the window taking the steps.
// False when not every step was taken.
inline bool ActInModalWindow(QWidget& window, const std::function<void()>& open, std::vector<UserStep> steps,
                             const std::function<void()>& leave)
{
    const UserInModalWindow user(window, std::move(steps), leave);
    open();
    return user.AllTaken();
}

// The same with one step, taken as soon as the window is up.
inline bool ActInModalWindow(QWidget& window, const std::function<void()>& open, const std::function<void()>& user,
                             const std::function<void()>& leave)
{
    return ActInModalWindow(window, open, {{[] { return true; }, user}}, leave);
}

// The user going through the editor's windows: each step is taken once its `ready` holds, from
// whichever event loop runs then. A step's act is posted, so a click that opens a modal window
// lets the next steps run inside that window's loop. Done when every step was taken and no modal
// window is left open. A step whose `ready` does not hold within stepLimitMs, or whose act fails a
// check, gives up the rest and ends every modal run, so that a failing test ends at once instead
// of waiting in them; the failure tells what `describe` makes of the windows then.
inline testing::AssertionResult RunUserSteps(std::vector<UserStep> steps, int stepLimitMs = 20000,
                                             const std::function<std::string()>& describe = {})
{
    std::size_t next = 0;
    std::size_t givenUpAt = steps.size();
    bool actFailed = false;
    // Acts posted and not yet over: one that opened a modal window lasts as long as its run.
    int actsUnderway = 0;
    std::string seen;
    QElapsedTimer waiting;
    waiting.start();
    QTimer poll;
    poll.setInterval(10);
    bool leftOpen = false;
    const auto giveUp = [&] {
        if (describe)
            seen = describe();
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->hide();
    };
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (next == steps.size()) {
            // A modal window the last step left open would hold this wait inside its run.
            if (QApplication::activeModalWidget() && !leftOpen && waiting.elapsed() >= stepLimitMs) {
                leftOpen = true;
                giveUp();
            }
            return;
        }
        if (steps[next].ready()) {
            ++actsUnderway;
            QTimer::singleShot(0, &poll, [&, taken = next++] {
                const int failuresBefore = FailuresSoFar();
                steps[taken].act();
                --actsUnderway;
                if (FailuresSoFar() > failuresBefore && givenUpAt == steps.size()) {
                    givenUpAt = taken;
                    actFailed = true;
                    next = steps.size();
                    giveUp();
                }
            });
            waiting.restart();
        } else if (waiting.elapsed() >= stepLimitMs) {
            givenUpAt = next;
            next = steps.size();
            giveUp();
        }
    });
    poll.start();
    WaitFor([&] { return next == steps.size() && actsUnderway == 0 && !QApplication::activeModalWidget(); },
        2 * stepLimitMs);
    if (givenUpAt < steps.size())
        return testing::AssertionFailure() << "step " << givenUpAt + 1 << " of " << steps.size()
                                           << (actFailed ? " failed: " : " never became ready: ")
                                           << steps[givenUpAt].awaited << seen;
    if (leftOpen || QApplication::activeModalWidget())
        return testing::AssertionFailure() << "a modal window stayed open after the last step" << seen;
    return testing::AssertionSuccess();
}
