/*
 * Builds a path of cubic Bezier spans through the points, one span for each consecutive pair, with
 * control points taken from each span's neighbours.
 */
#include "controls/CardinalSpline.h"

QPainterPath CardinalSpline(const std::vector<QPoint>& points, double tension)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    const double weight = tension / 3;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // At either end, the span's own end point stands in for the missing neighbour.
        const QPointF before = points[i == 0 ? 0 : i - 1];
        const QPointF from = points[i];
        const QPointF to = points[i + 1];
        const QPointF after = points[i + 1 == last ? last : i + 2];
        path.cubicTo(from + weight * (to - before), to - weight * (after - from), to);
    }
    return path;
}
