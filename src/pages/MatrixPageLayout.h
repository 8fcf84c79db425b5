#pragma once

#include <QRect>

// The matrix page: the block diagram's route area and mix-path lines in the response box, and
// one column of crosspoints per output in the parameter box (1072 x 282).
namespace MatrixPageLayout {

inline constexpr QRect RouteArea{465, 26, 97, 240};

// The effect bus's mix path: down the right of the input panels, along above the bus's panel,
// and into its SEL stage inside the panel.
inline constexpr QRect MixDownLine{434, 32, 2, 214};
inline constexpr QRect MixAcrossLine{210, 246, 228, 2};
inline constexpr int MixEntryLeft = 159;
inline constexpr int MixEntryLength = 32;
inline constexpr int MixEntryMark = 12;
inline constexpr int LineThickness = 2;

// A column per output: its caption, then a crosspoint per source, inputs then the effect bus.
inline constexpr int ColumnLeft = 24;
inline constexpr int ColumnPitch = 128;
inline constexpr int ColumnTop = 16;
inline constexpr QSize ColumnSize{120, 256};
inline constexpr QRect ColumnCaption{8, 8, 104, 20};
inline constexpr int CrosspointLeft = 16;
inline constexpr int CrosspointTop = 32;
inline constexpr int CrosspointPitch = 24;
inline constexpr QSize CrosspointSize{88, 22};

// A stage block of the diagram: centred in its panel's height.
inline constexpr int StageHeight = 18;
inline constexpr int StageWidth = 50;
// The block behind a row's name stage.
inline constexpr int NameWidth = 58;
inline constexpr int OutputNameLeft = 416;

} // namespace MatrixPageLayout
