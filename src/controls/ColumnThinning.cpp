/*
 * Thins polylines before drawing. ThinToColumns first cuts each pixel-column run to its first,
 * extreme and last points, then drops the inner points of runs beyond the margin left or right.
 * ThinAboveAndBelow does only that second step, vertically. DropStraightThroughPoints removes
 * points that continue straight ahead. Each returns a new vector.
 */
#include "controls/ColumnThinning.h"

#include <algorithm>
#include <array>

namespace {

void Append(std::vector<QPoint>& out, const QPoint& point)
{
    // Collapses repeats that arise when the first, extreme or last points of a column coincide.
    if (out.empty() || out.back() != point)
        out.push_back(point);
}

std::vector<QPoint> ColumnExtremes(std::span<const QPoint> points)
{
    std::vector<QPoint> out;
    out.reserve(points.size());
    for (std::size_t first = 0; first < points.size();) {
        std::size_t last = first;
        std::size_t low = first;
        std::size_t high = first;
        while (last + 1 < points.size() && points[last + 1].x() == points[first].x()) {
            ++last;
            if (points[last].y() < points[low].y())
                low = last;
            if (points[last].y() > points[high].y())
                high = last;
        }
        // Low and high are emitted in index order, so the line visits them as drawn. For example,
        // a run with y 5, 9, 2, 7 has its high at index 1 and its low at index 2, and keeps 5, 9,
        // 2, 7.
        for (const std::size_t kept : std::array{first, std::min(low, high), std::max(low, high), last})
            Append(out, points[kept]);
        first = last + 1;
    }
    return out;
}

// Of each run of points outside the page on one side (side() is -1 or 1 there, 0 over the page)
// only the first and the last stay: between two neighbours on the same side outside the page a
// point changes nothing visible.
template <class Side>
std::vector<QPoint> KeepRunEnds(std::span<const QPoint> points, Side side)
{
    std::vector<QPoint> out;
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int here = side(points[i]);
        // The line's own first and last points always stay, as does any point with a neighbour on
        // the page or on the other side.
        if (here != 0 && i > 0 && i + 1 < points.size() && side(points[i - 1]) == here && side(points[i + 1]) == here)
            continue;
        out.push_back(points[i]);
    }
    return out;
}

} // namespace

std::vector<QPoint> ThinToColumns(std::span<const QPoint> points, int width, int margin)
{
    return KeepRunEnds(ColumnExtremes(points), [&](const QPoint& point) {
        return point.x() < -margin ? -1 : point.x() > width + margin ? 1 : 0;
    });
}

std::vector<QPoint> ThinAboveAndBelow(std::span<const QPoint> points, int height, int margin)
{
    return KeepRunEnds(points, [&](const QPoint& point) {
        return point.y() < -margin ? -1 : point.y() > height + margin ? 1 : 0;
    });
}

std::vector<QPoint> DropStraightThroughPoints(std::span<const QPoint> points)
{
    std::vector<QPoint> out;
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!out.empty() && i + 1 < points.size()) {
            const QPoint in = points[i] - out.back();
            const QPoint on = points[i + 1] - points[i];
            // The step in is measured from the last kept point, not from the previous input point.
            // A zero cross product means the two steps are collinear, and a positive dot product
            // excludes a line turning back on itself. The products are taken in 64 bits.
            const long long cross = static_cast<long long>(in.x()) * on.y() - static_cast<long long>(in.y()) * on.x();
            const long long dot = static_cast<long long>(in.x()) * on.x() + static_cast<long long>(in.y()) * on.y();
            if (cross == 0 && dot > 0)
                continue;
        }
        out.push_back(points[i]);
    }
    return out;
}
