#pragma once

#include <QRect>

// The block diagram in rzgFftMatrix at the design size. The rows' tops and widths, the output
// panels' left and the name stages' lefts and widths are the resize rules' values at no extra
// size; each panel's height is twice the distance from its top to the middle the route lines of
// the matrix meet, so the lines end on the panels' middles.
namespace BlockDiagramLayout {

// Input X (index 0..7) and the effect bus below them; the panels end 3 px left of the effect
// bus's collecting line.
inline constexpr int InputLeft = 16;
inline constexpr int InputWidth = 415;
inline constexpr int InputHeight = 24;
inline constexpr int InputRowStep = 29;
inline constexpr int InputRowOffset = 12;
inline constexpr QRect EffectPanel{InputLeft, 249, InputWidth, InputHeight};

inline constexpr int OutputLeft = 561;
inline constexpr int OutputWidth = 510;
inline constexpr int OutputHeight = 30;
inline constexpr int OutputRowStep = 30;
inline constexpr int OutputRowOffset = 7;

// Row m = index + 1 of its side.
constexpr QRect InputPanel(int index)
{
    return {InputLeft, InputRowStep * (index + 1) - InputRowOffset, InputWidth, InputHeight};
}

constexpr QRect OutputPanel(int index)
{
    return {OutputLeft, OutputRowStep * (index + 1) - OutputRowOffset, OutputWidth, OutputHeight};
}

// The name stage of a row, inside its panel: the fixed channel caption above the name the
// user gives the channel.
inline constexpr QRect InputName{0, 0, 70, 12};
inline constexpr QRect InputChannelName{0, 12, 70, 12};
inline constexpr QRect EffectChannelName{0, 0, 70, InputHeight};
inline constexpr QRect OutputName{418, 1, 80, 14};
inline constexpr QRect OutputChannelName{419, 15, 80, 14};

// Points of the name stages' text: two rows fit a 24 px panel.
inline constexpr int NameFontPoints = 7;

} // namespace BlockDiagramLayout
