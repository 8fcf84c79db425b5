#pragma once

// Every interval and time-out of the editor passes through one scale, so that tests can
// run the same timing faster. The scale is 1 in the program.
void SetTimingScale(double scale);
double GetTimingScale();

// A duration in ms under the current scale; a positive duration stays at least 1 ms.
int ScaledMs(int ms);
