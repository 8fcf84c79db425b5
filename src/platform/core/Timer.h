#pragma once

#include <QTimer>

#include <functional>

// A repeating timer with the semantics the editor's handlers are written for:
// - setting Enabled to the value it has does nothing;
// - enabling, and changing the interval while enabled, start the interval anew;
// - an interval of 0 never fires;
// - a one-shot use disables the timer in its handler.
// Intervals pass through the timing scale.
class Timer {
public:
    explicit Timer(int intervalMs = 1000, std::function<void()> onTimer = {});

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }
    void SetInterval(int ms);
    int GetInterval() const { return interval; }
    void SetOnTimer(std::function<void()> handler) { onTimer = std::move(handler); }

private:
    void Update();

    QTimer timer;
    int interval;
    bool enabled = false;
    std::function<void()> onTimer;
};
