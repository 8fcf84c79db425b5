/*
 * Maps the grid-size and sample-rate enums to numbers: n1024 gives 256 << 2 = 1024 points, and
 * n96000 gives 24000 × 2 = 48000 Hz.
 */
#include "controls/PlotSettings.h"

int GridPointsOf(TFFTNumber number)
{
    return 256 << static_cast<int>(number);
}

double TopFrequencyOf(TSampleRate rate)
{
    return 24000.0 * (static_cast<int>(rate) + 1);
}

