#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Runs the event loop until the condition holds or the time is up; the limit only bounds a
// failing test, it is no timing expectation. The loop sleeps until an event comes, so a test
// that waits for a timer or a reply leaves the cores to the tests beside it; a short wake-up
// looks again at conditions that no event of this thread announces (another thread's state).
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    constexpr int WakeUpMs = 2;
    QTimer wakeUp;
    wakeUp.start(WakeUpMs);
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return condition();
}

// Runs the event loop for a while.
inline void Spin(int ms)
{
    WaitFor([] { return false; }, ms);
}
