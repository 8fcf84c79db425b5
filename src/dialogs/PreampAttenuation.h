#pragma once

#include <QString>

// The input preamplifier's attenuation steps 0 to 32: 1 dB a step up to 12 dB, then 2 dB a step
// up to 36 dB, then 3 dB a step up to 60 dB.
namespace PreampAttenuation {
inline constexpr int MaxStep = 32;

// Steps outside 0 to 32 count as the nearest end.
int Decibels(int step);
// "+ 0.0dB" at step 0, else the attenuation as "-14.0dB" with the number in two places.
QString Text(int step);
} // namespace PreampAttenuation
