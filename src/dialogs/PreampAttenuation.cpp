/*
 * Converts an attenuation step to decibels in three linear bands and formats it; for example step
 * 30 gives 36 + 3 × 6 = 54 dB.
 */
#include "dialogs/PreampAttenuation.h"

#include "platform/core/CFormat.h"

#include <algorithm>

namespace PreampAttenuation {

int Decibels(int step)
{
    step = std::clamp(step, 0, MaxStep);
    if (step <= 12)
        return step;
    if (step <= 24)
        return 12 + 2 * (step - 12);
    return 36 + 3 * (step - 24);
}

QString Text(int step)
{
    const int decibels = Decibels(step);
    return decibels == 0 ? FormatC("+%2d.0dB", decibels) : FormatC("-%2d.0dB", decibels);
}

} // namespace PreampAttenuation
