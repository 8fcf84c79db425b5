#pragma once

#include "platform/core/CFormat.h"

#include <QString>

#include <cmath>
#include <span>

// How an axis maps its values.
enum class TMyAxisFormat { Linear, Log };

// One axis of a plot: its bounds, and log10 of them for a Log axis.
struct AxisRange {
    double min = 0;
    double max = 1;
    TMyAxisFormat format = TMyAxisFormat::Linear;
    double logMin = 0;
    double logMax = 0;

    bool operator==(const AxisRange&) const = default;
};

// Offset of a value from the axis start in pixels, 0 .. extent across the range. A Log axis
// places values <= 0 where a tenth of its minimum would be.
double AxisOffset(const AxisRange& axis, double value, double extent);
// AxisOffset of each value, written to `out` (as long as `values`); one call for a whole curve.
void AxisOffsets(const AxisRange& axis, std::span<const double> values, double extent, std::span<double> out);

// The value at an offset from the axis start: the inverse of AxisOffset.
double AxisValue(const AxisRange& axis, double offset, double extent);

// Repairs a range after its bounds changed: equal bounds are widened (a decade on a Log axis,
// one unit on a linear one), then a Log axis gets positive bounds (a maximum <= 0 becomes 10, a
// minimum <= 0 becomes `logMinFactor` times the maximum) and its log bounds.
void RepairRange(AxisRange& axis, double logMinFactor);

// Switches an axis to a format: a Log axis with a maximum <= 0 becomes 1 to 10, one with only a
// minimum <= 0 gets a tenth of its maximum.
void SetAxisFormat(AxisRange& axis, TMyAxisFormat format);

// A pixel coordinate safe to truncate: NaN and values beyond a million pixels either way (an
// infinite response, a marker at 0 Hz on a log axis) are held far outside any page.
// Inline, as a curve maps thousands of points per redraw.
inline double SafePixel(double pixel)
{
    constexpr double limit = 1e6;
    if (std::isnan(pixel))
        return limit;
    return pixel < -limit ? -limit : pixel > limit ? limit : pixel;
}

inline int TruncPixel(double pixel)
{
    return static_cast<int>(SafePixel(pixel));
}

// How values become label text.
struct LabelFormat {
    FloatFormat format = FloatFormat::General;
    int precision = 4;
    int digits = 4;

    bool operator==(const LabelFormat&) const = default;
};
QString ValueText(double value, const LabelFormat& format);
