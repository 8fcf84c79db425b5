/*
 * Places frequencies on the log-spaced response grid and builds, once, a table of per-point delay
 * phasors at the grid's 96 kHz rate. Point 0 lies at 1 Hz.
 */
#include "controls/ResponseGrid.h"

#include <cmath>
#include <numbers>

namespace ResponseGrid {

double Frequency(int index)
{
    return std::pow(10.0, index * std::log10(TopHz) / Points);
}

double Position(double hz)
{
    return AxisPosition(hz, Points, TopHz);
}

double AxisPosition(double hz, int points, double topHz)
{
    return points * std::log10(hz) / std::log10(topHz);
}

const std::array<Point, Points>& Table()
{
    // The static lambda runs on first call only, and its initialisation is thread-safe under C++11
    // rules.
    static const std::array<Point, Points> table = [] {
        std::array<Point, Points> points{};
        for (int i = 0; i < Points; ++i) {
            const double hz = Frequency(i);
            // π·hz/48000 equals 2π·hz/96000, the angle of one sample delay at the grid's sample
            // rate; for example, 24 kHz gives π/2.
            const double omega = std::numbers::pi * hz / TopHz;
            points[static_cast<std::size_t>(i)] = {hz,
                                                   std::cos(-omega), std::sin(-omega),
                                                   std::cos(-2 * omega), std::sin(-2 * omega)};
        }
        return points;
    }();
    return table;
}

} // namespace ResponseGrid
