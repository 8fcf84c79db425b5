#pragma once

#include <QRect>

// The delay page: the rows of markers in the response box (1112 x 284) and the slider columns,
// the side selector and the unit choice in the parameter box (1072 x 282). Row tops, the lines'
// lefts and widths and the marker size are the design's own; the rest lies on the 8 px grid.
namespace DelayPageLayout {

// The side captions above the row panels and the panels of eight rows; the input ones are never shown.
inline constexpr QRect InputCaption{24, 8, 520, 20};
inline constexpr QRect InputRows{24, 32, 520, 234};
inline constexpr QRect OutputCaption{24, 8, 1055, 20};
inline constexpr QRect OutputRows{24, 32, 1055, 234};

// Inside a row panel: a row's dash line starts at its side's left and the marker's travel at 40.
inline constexpr int InputLineLeft = 40;
inline constexpr int OutputLineLeft = 45;
inline constexpr int InputLineWidth = 475;
inline constexpr int OutputLineWidth = 1006;
inline constexpr int LineHeight = 29;
inline constexpr int MarkerSide = 30;
inline constexpr QRect RowCaption{0, 0, 40, 18}; // left and size; the top follows the row
inline constexpr QSize TimeLabelSize{96, 16};

// The slider panels, one per side, laid over each other; eight columns of caption, fader and box.
inline constexpr QRect SliderPanel{8, 8, 880, 266};
inline constexpr QRect SliderPanelCaption{16, 4, 200, 20};
inline constexpr int ColumnLeft = 16;
inline constexpr int ColumnStep = 104;
inline constexpr int ColumnWidth = 96;
inline constexpr int ColumnCaptionTop = 28;
inline constexpr int ColumnCaptionHeight = 18;
inline constexpr int FaderTop = 48;
inline constexpr int FaderWidth = 24;
inline constexpr int FaderHeight = 176;
inline constexpr int BoxTop = 232;
inline constexpr int BoxHeight = 24;

// The unit choice, with the side selector at the same place behind it.
inline constexpr QRect ChoiceGroup{904, 8, 160, 136};
inline constexpr QRect ChoiceCaption{16, 4, 128, 20};
inline constexpr int ChoiceButtonLeft = 16;
inline constexpr int ChoiceButtonTop = 32;
inline constexpr int ChoiceButtonStep = 32;
inline constexpr QSize ChoiceButtonSize{128, 28};

} // namespace DelayPageLayout
