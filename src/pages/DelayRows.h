#pragma once

#include <QPoint>

// Where a delay row puts its marker and how a pointer on its dash line maps back to a delay; pure.
namespace DelayRows {

// The delay sliders' range, in samples at 48 kHz.
inline constexpr int MaxSamples = 32640;
// The marker's left at no delay; the dash line counts its dashes from here.
inline constexpr int MarkerOrigin = 40;
// A dash line is that much wider than the marker's travel.
inline constexpr int TravelMargin = 90;

// The marker's left for a slider position on a row whose dash line is lineWidth wide.
int MarkerLeft(int position, int lineWidth);

// The pointer, relative to the dash line, lies close enough to the marker to drag it.
bool InHitZone(QPoint pointer, int markerLeft, int lineHeight);

// A drag with the pointer at x on the dash line: where the marker's left edge would lie, from the
// marker's travel origin (negative before it), and the slider position it asks for, not limited.
struct DragStep {
    int travel;
    int position;
};
DragStep DragTo(int pointerX, int lineWidth);

// Tops of row 1..8 at the design size: markers and lines, and captions. Row m moves down by
// m whole eighths of the extra height.
int RowTop(int row);
int RowCaptionTop(int row);

} // namespace DelayRows
