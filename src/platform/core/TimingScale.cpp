/*
 * Keeps one process-wide atomic scale, set back to 1 when given a non-positive value. ScaledMs
 * rounds, so 10 ms at 0.25 gives 3.
 */
#include "platform/core/TimingScale.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<double> timingScale{1.0};
}

void SetTimingScale(double scale)
{
    timingScale = scale > 0 ? scale : 1.0;
}

double GetTimingScale()
{
    return timingScale;
}

int ScaledMs(int ms)
{
    if (ms <= 0)
        return ms;
    return std::max(1, static_cast<int>(std::lround(ms * timingScale.load())));
}
