#pragma once

#include <array>

// The frequency grid every response curve is computed on: 4096 points spaced
// logarithmically from 1 Hz up to (not including) 48 kHz, evaluated at a 96 kHz sample rate.
namespace ResponseGrid {

inline constexpr int Points = 4096;
inline constexpr double TopHz = 48000.0;
inline constexpr double SampleRateHz = 96000.0;

// Frequency of grid point i in Hz: 10^(i * log10(48000) / 4096).
double Frequency(int index);

// Grid position of a frequency: 4096 * log10(hz) / log10(48000); 1 kHz lies at about 2624.9.
double Position(double hz);

// Grid position on a frequency axis of `points` points topped at `topHz`; the plot control
// places its grid and labels with it.
double AxisPosition(double hz, int points, double topHz);

// Per grid point: the frequency and cos/sin of one and two sample delays at its angle, so that a
// response is a handful of multiplications per point.
struct Point {
    double hz;
    double cos1, sin1;
    double cos2, sin2;
};

// Computed once, on first use.
const std::array<Point, Points>& Table();

} // namespace ResponseGrid
