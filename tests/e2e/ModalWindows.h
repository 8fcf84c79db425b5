#pragma once

#include "platform/ModalSeam.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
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

// One step of the user's in a modal window: it is taken once `ready` holds.
struct UserStep {
    std::function<bool()> ready;
    std::function<void()> act;
};

// Runs open, which shows the window modally, and takes the steps in turn once the window is up.
// Each step is taken from whichever event loop runs then (the window's own run while it lasts),
// so what a step did has reached that run before the next step looks. A step whose `ready`
// does not hold within stepLimitMs, or a window the user leaves open, is left by leave, so a
// failing step cannot hang the test. False when not every step was taken.
inline bool ActInModalWindow(const QWidget& window, const std::function<void()>& open, std::vector<UserStep> steps,
                             const std::function<void()>& leave, int stepLimitMs = 30000)
{
    std::size_t next = 0;
    bool givenUp = false;
    QElapsedTimer waiting;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (next == 0 && !window.isVisible())
            return;
        if (!waiting.isValid())
            waiting.start();
        if (next < steps.size()) {
            if (steps[next].ready()) {
                steps[next++].act();
                waiting.restart();
            } else if (waiting.elapsed() >= stepLimitMs) {
                givenUp = true;
            }
            if (next < steps.size() && !givenUp)
                return;
        }
        tick.stop();
        if (window.isVisible())
            leave();
    });
    tick.start();
    open();
    return !givenUp && next == steps.size();
}

// The same with one step, taken as soon as the window is up.
inline bool ActInModalWindow(const QWidget& window, const std::function<void()>& open,
                             const std::function<void()>& user, const std::function<void()>& leave)
{
    return ActInModalWindow(window, open, {{[] { return true; }, user}}, leave);
}
