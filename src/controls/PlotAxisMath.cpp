/*
 * Converts between axis values and pixel offsets for linear and log axes, and keeps AxisRange's
 * cached log10 bounds in step with its bounds. The log mapping reads logMin and logMax, and only
 * RepairRange and SetAxisFormat set them here. One of the two must therefore run after bounds or
 * format change, before a Log axis is mapped.
 */
#include "controls/PlotAxisMath.h"

#include <cmath>

double AxisOffset(const AxisRange& axis, double value, double extent)
{
    if (axis.format == TMyAxisFormat::Linear)
        return extent * (value - axis.min) / (axis.max - axis.min);
    const double logValue = value > 0 ? std::log10(value) : std::log10(axis.min * 0.1);
    // Example: a Log axis from 20 to 20000 over 300 pixels has log bounds of about 1.301 and
    // 4.301. A value of 200 (log 2.301) then lands at 300 × 1 / 3 = 100.
    return extent * (logValue - axis.logMin) / (axis.logMax - axis.logMin);
}

void AxisOffsets(const AxisRange& axis, std::span<const double> values, double extent, std::span<double> out)
{
    if (axis.format != TMyAxisFormat::Linear) {
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = AxisOffset(axis, values[i], extent);
        return;
    }
    // The same arithmetic as AxisOffset, in a loop the compiler can vectorise.
    const double min = axis.min;
    const double span = axis.max - axis.min;
    for (std::size_t i = 0; i < values.size(); ++i)
        out[i] = extent * (values[i] - min) / span;
}

double AxisValue(const AxisRange& axis, double offset, double extent)
{
    if (axis.format == TMyAxisFormat::Linear)
        return axis.min + offset * (axis.max - axis.min) / extent;
    return std::pow(10.0, axis.logMin + offset * (axis.logMax - axis.logMin) / extent);
}

void RepairRange(AxisRange& axis, double logMinFactor)
{
    // Example: equal bounds of 5 become 5 to 50 on a Log axis, or 5 to 6 on a linear one.
    if (axis.max == axis.min)
        axis.max = axis.format == TMyAxisFormat::Log ? axis.min * 10 : axis.max + 1;
    if (axis.format != TMyAxisFormat::Log)
        return;
    // The maximum is made positive first, because a non-positive minimum is then derived from it.
    if (axis.max <= 0)
        axis.max = 10;
    if (axis.min <= 0)
        axis.min = axis.max * logMinFactor;
    axis.logMin = std::log10(axis.min);
    axis.logMax = std::log10(axis.max);
}

void SetAxisFormat(AxisRange& axis, TMyAxisFormat format)
{
    axis.format = format;
    if (format != TMyAxisFormat::Log)
        return;
    // Unlike RepairRange, a non-positive maximum resets both bounds, so the minimum cannot stay
    // above the new maximum of 10.
    if (axis.max <= 0) {
        axis.max = 10;
        axis.min = 1;
    } else if (axis.min <= 0) {
        axis.min = axis.max * 0.1;
    }
    axis.logMin = std::log10(axis.min);
    axis.logMax = std::log10(axis.max);
}

QString ValueText(double value, const LabelFormat& format)
{
    return FloatToStrF(value, format.format, format.precision, format.digits);
}
