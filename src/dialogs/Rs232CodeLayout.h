#pragma once

#include <QSize>

// The code document windows: one 630-pixel column, centred once the window is wide enough.
namespace Rs232CodeLayout {

inline constexpr QSize ChineseDesign{746, 661};
inline constexpr QSize EnglishDesign{754, 662};
inline constexpr int ChineseTextTop = 8;
inline constexpr int EnglishTextTop = 24;

inline constexpr int ColumnWidth = 630;
inline constexpr int ColumnLeft = 50;
// From this outer width on, the column moves right by half of every further pixel.
inline constexpr int CentringWidth = 750;
inline constexpr int BottomMargin = 24;

// The outer size a closed window takes for its next showing.
inline constexpr QSize ReopenSize{755, 666};

// Arrow keys and each wheel step move by this much; a wheel step is this many units.
inline constexpr int ScrollStep = 30;
inline constexpr int WheelStep = 120;

constexpr int ColumnLeftFor(int outerWidth)
{
    return outerWidth < CentringWidth ? ColumnLeft : ColumnLeft + (outerWidth - CentringWidth) / 2;
}

} // namespace Rs232CodeLayout
