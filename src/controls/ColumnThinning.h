#pragma once

#include <QPoint>

#include <span>
#include <vector>

// How far outside a page a curve's pen or a fill's edge can still reach into it, in pixels.
inline constexpr int OffPageMargin = 4;

// A polyline thinned to what a pixel grid can show. Of each run of consecutive points in one
// pixel column only the first, the lowest, the highest and the last are kept, in their order, so
// the line still reaches every peak; a point repeating the one before is dropped. Of points more
// than `margin` pixels left of 0 or right of `width`, only the first and last of each run stay, so
// the line still enters and leaves it at the same angle.
std::vector<QPoint> ThinToColumns(std::span<const QPoint> points, int width, int margin);

// The same for points more than `margin` pixels above 0 or below `height`, for a straight
// polyline only: a spline through the points would bend differently where they are left out.
std::vector<QPoint> ThinAboveAndBelow(std::span<const QPoint> points, int height, int margin);

// A polyline without the points that lie on the straight segment between their neighbours, in
// its direction (the pixels a pen covers stay the same; the stroker has fewer joins to make). A
// spline through the points is not the same without them: this is for straight lines only.
std::vector<QPoint> DropStraightThroughPoints(std::span<const QPoint> points);
