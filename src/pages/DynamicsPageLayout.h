#pragma once

#include <QRect>

// Where the compressor and gate pages put their controls. The parameter box (1072 x 282) holds
// eight strips side by side; each strip holds its values in a two-by-two grid of cells, each cell
// a caption, a box and a fader. The response box holds the heading over the transfer plot, the
// selected channel's level column left of the plot and one column per channel right of it.
namespace DynamicsPageLayout {

inline constexpr int StripLeft = 8;
inline constexpr int StripStep = 132;
inline constexpr QRect Strip{0, 16, 128, 260};
inline constexpr QRect StripCaption{0, 2, 128, 18};

inline constexpr int CellLeft = 4;
inline constexpr int CellTop = 22;
inline constexpr int CellWidth = 60;
inline constexpr int CellHeight = 116;
inline constexpr int CellRowStep = 118;
inline constexpr QRect ValueCaption{0, 0, CellWidth, 16};
inline constexpr QRect ValueBox{2, 18, 56, 20};
inline constexpr QRect ValueSlider{18, 40, 24, 76};

// The plot itself is placed with the window's frame (its top at 22); its heading is centred over
// it, as tall as the space above it so that the heading's descenders stay whole.
inline constexpr QRect Heading{88, 0, 538, 22};
inline constexpr QRect DetailColumn{8, 24, 48, 247};
inline constexpr int ColumnLeft = 659;
inline constexpr int ColumnStep = 53;
inline constexpr QRect Column{0, 24, 50, 247};
inline constexpr QRect ColumnHead{0, 2, 50, 16};
inline constexpr int MeterLeft = 6;
inline constexpr int MeterWidth = 10;
inline constexpr int ScaleLeft = 18;
inline constexpr int ScaleWidth = 30;
inline constexpr int ScaleHeight = 14;
// The limiter lamp ends just above the meter.
inline constexpr int LimiterTopAboveMeter = 24;

} // namespace DynamicsPageLayout
