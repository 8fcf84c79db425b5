#pragma once

#include <QPainterPath>
#include <QPoint>

#include <vector>

// A cardinal spline through the points (tension 0.5, the Catmull-Rom curve): each span is a cubic
// Bezier whose control points follow the chord between the span's neighbours.
QPainterPath CardinalSpline(const std::vector<QPoint>& points, double tension = 0.5);
