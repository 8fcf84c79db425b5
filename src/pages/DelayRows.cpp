#include "pages/DelayRows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace DelayRows {

namespace {

constexpr int HitReach = 15;
// The hit zone's centre lies this far left of the marker's left, relative to the dash line.
constexpr int HitCentreOffset = 25;
// A pointer beyond the line's end less this counts as the end.
constexpr int DragEndMargin = 75;
constexpr int DragGrip = 15;
constexpr int RowStep = 28;

// In 64 bits: a very wide window would overflow the product in int.
int Scale(int value, int multiplier, int divisor)
{
    return static_cast<int>(static_cast<std::int64_t>(value) * multiplier / divisor);
}

} // namespace

int MarkerLeft(int position, int lineWidth)
{
    return Scale(position, lineWidth - TravelMargin, MaxSamples) + MarkerOrigin;
}

bool InHitZone(QPoint pointer, int markerLeft, int lineHeight)
{
    return std::abs(pointer.x() - (markerLeft - HitCentreOffset)) < HitReach &&
           std::abs(pointer.y() - lineHeight / 2) < HitReach;
}

DragStep DragTo(int pointerX, int lineWidth)
{
    const int travel = std::min(pointerX, lineWidth - DragEndMargin) - DragGrip;
    return {travel, Scale(travel, MaxSamples, lineWidth - TravelMargin)};
}

int RowTop(int row)
{
    return RowStep * row - 26;
}

int RowCaptionTop(int row)
{
    return RowStep * row - 20;
}

} // namespace DelayRows
