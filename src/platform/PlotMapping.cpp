#include "platform/PlotMapping.h"

#include <cmath>
#include <limits>

namespace {

// A fraction of the axis span; a span of zero puts everything at the start.
double Fraction(double value, double minimum, double maximum)
{
    const double span = maximum - minimum;
    if (!(span != 0) || !std::isfinite(span))
        return 0;
    if (std::isnan(value))
        return 0;
    if (std::isinf(value))
        return (value > 0) == (span > 0) ? 1 : 0;
    return (value - minimum) / span;
}

} // namespace

QPointF PlotMapping::ToPixel(double x, double y) const
{
    return {area.left() + Fraction(x, xMin, xMax) * area.width(), area.bottom() - Fraction(y, yMin, yMax) * area.height()};
}
