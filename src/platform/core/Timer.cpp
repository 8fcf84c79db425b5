/*
 * Drives a QTimer from the enabled flag and the interval. Each real change goes through Update,
 * which stops the timer and restarts it for a full interval, and each timeout calls the handler
 * only while the timer is enabled.
 */
#include "platform/core/Timer.h"

#include "platform/core/TimingScale.h"

Timer::Timer(int intervalMs, std::function<void()> onTimer) : interval(intervalMs), onTimer(std::move(onTimer))
{
    QObject::connect(&timer, &QTimer::timeout, [this] {
        if (enabled && this->onTimer)
            this->onTimer();
    });
}

void Timer::SetEnabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    Update();
}

void Timer::SetInterval(int ms)
{
    if (ms == interval)
        return;
    interval = ms;
    Update();
}

void Timer::Update()
{
    timer.stop();
    if (enabled && interval > 0)
        timer.start(ScaledMs(interval));
}
