#pragma once

#include <QRect>
#include <QSize>

// The group volume dialogs: a row of group boxes for the inputs and one for the outputs, each
// row captioned on its left. A box holds its caption, the eight member toggles in two columns
// with the mute under them, and the volume fader with its read-out on the right.
namespace GroupVolumeLayout {
inline constexpr int SideWidth = 56;
inline constexpr int BoxWidth = 184;
inline constexpr int BoxHeight = 232;
inline constexpr QRect Box(int column, int row)
{
    return {8 + SideWidth + 8 + (BoxWidth + 8) * column, 8 + (BoxHeight + 8) * row, BoxWidth, BoxHeight};
}
inline constexpr QRect SideCaption(int row)
{
    return {8, 8 + (BoxHeight + 8) * row + 104, SideWidth, 20};
}
inline constexpr QSize Client(int columns)
{
    return {Box(columns, 0).left(), Box(0, 2).top()};
}
// Inside a box.
inline constexpr QRect Caption {8, 6, 168, 20};
inline constexpr QRect SelectCaption {8, 30, 100, 20};
inline constexpr QRect Member(int index)
{
    return {8 + 52 * (index % 2), 54 + 32 * (index / 2), 48, 26};
}
inline constexpr QRect Mute {8, 192, 100, 28};
inline constexpr QRect VolumeCaption {112, 30, 64, 20};
inline constexpr QRect Fader {133, 54, 22, 128};
inline constexpr QRect ReadOut {114, 190, 62, 24};
} // namespace GroupVolumeLayout
