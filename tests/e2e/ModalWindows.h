#pragma once

#include "platform/ModalSeam.h"

#include <QTimer>
#include <QWidget>

#include <functional>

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

// Runs open, which shows the window modally, and acts as the user once the window is up; a
// window the user leaves open is left by leave, so a failing step cannot hang the test. False
// when the window never came up.
inline bool ActInModalWindow(const QWidget& window, const std::function<void()>& open,
                             const std::function<void()>& user, const std::function<void()>& leave)
{
    bool used = false;
    QTimer start;
    start.setInterval(10);
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (used || !window.isVisible())
            return;
        used = true;
        start.stop();
        user();
        if (window.isVisible())
            leave();
    });
    start.start();
    open();
    return used;
}
