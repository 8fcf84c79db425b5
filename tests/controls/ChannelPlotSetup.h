#pragma once

#include "controls/LMyFFTDrawPhase.h"

// A response plot set up as the main window sets its channel plots: 1070 x 255, the grid's
// frequency range 12.7 Hz to 24.5 kHz, +-18 dB, no automatic ranges.
inline void SetUpAsChannelPlot(LMyFFTDrawPhase& control)
{
    control.resize(1070, 255);
    control.SetXAutoScale(false);
    control.SetYAutoScale(false);
    control.SetXMin(966);
    control.SetXMax(3840);
    control.SetYMin(-18);
    control.SetYMax(18);
    control.SetSampleRate(TSampleRate::n96000);
    control.SetAxisLabelFont({PlotLabelFont(), 0xC0C0C0});
}
