#pragma once

#include <QPointF>
#include <QRectF>

// Maps data coordinates onto a plot area: x grows to the right, y upward. Points outside the
// axes map outside the area; values that are not finite are held at the nearest edge.
struct PlotMapping {
    QRectF area;
    double xMin = 0;
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;

    QPointF ToPixel(double x, double y) const;
};
