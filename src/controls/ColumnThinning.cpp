#include "controls/ColumnThinning.h"

#include <algorithm>
#include <array>

namespace {

void Append(std::vector<QPoint>& out, const QPoint& point)
{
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
        for (const std::size_t kept : std::array{first, std::min(low, high), std::max(low, high), last})
            Append(out, points[kept]);
        first = last + 1;
    }
    return out;
}

} // namespace

std::vector<QPoint> ThinToColumns(std::span<const QPoint> points, int width, int margin)
{
    const std::vector<QPoint> columns = ColumnExtremes(points);
    // -1 left of the page, 1 right of it, 0 over it.
    const auto side = [&](std::size_t i) { return columns[i].x() < -margin ? -1 : columns[i].x() > width + margin ? 1 : 0; };
    std::vector<QPoint> out;
    out.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Between two neighbours on the same side outside the page a point changes nothing visible.
        const int here = side(i);
        if (here != 0 && i > 0 && i + 1 < columns.size() && side(i - 1) == here && side(i + 1) == here)
            continue;
        out.push_back(columns[i]);
    }
    return out;
}

std::vector<QPoint> DropStraightThroughPoints(std::span<const QPoint> points)
{
    std::vector<QPoint> out;
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!out.empty() && i + 1 < points.size()) {
            const QPoint in = points[i] - out.back();
            const QPoint on = points[i + 1] - points[i];
            const long long cross = static_cast<long long>(in.x()) * on.y() - static_cast<long long>(in.y()) * on.x();
            const long long dot = static_cast<long long>(in.x()) * on.x() + static_cast<long long>(in.y()) * on.y();
            if (cross == 0 && dot > 0)
                continue;
        }
        out.push_back(points[i]);
    }
    return out;
}
