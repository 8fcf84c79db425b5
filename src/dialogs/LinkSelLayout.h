#pragma once

#include <QRect>
#include <QSize>

// The channel-link dialog: the input triangle left, the output triangle right, each row one
// button further than the row above so that the leader of a row sits on the diagonal; Set and
// Exit below.
namespace LinkSelLayout {
inline constexpr int Pitch = 48;
inline constexpr int RowPitch = 32;
inline constexpr QSize Button{44, 24};
// The column heads sit under the side's title line.
inline constexpr int HeadTop = 32;
inline constexpr int FirstRowTop = 56;
inline constexpr int SideWidth = 16 + 8 * Pitch;
inline constexpr int SideHeight = FirstRowTop + 8 * RowPitch + 8;
inline constexpr QRect Side(int side) { return {8 + side * (SideWidth + 16), 8, SideWidth, SideHeight}; }
inline constexpr QRect Head(int column) { return {8 + column * Pitch, HeadTop, Button.width(), 16}; }
inline constexpr QRect Row(int row) { return {8, FirstRowTop + row * RowPitch, 8 * Pitch, RowPitch}; }
inline constexpr QRect LinkButton(int column) { return {column * Pitch, 4, Button.width(), Button.height()}; }
inline constexpr int ButtonTop = 8 + SideHeight + 16;
inline constexpr QRect SetButton{2 * SideWidth + 40 - 2 * 104, ButtonTop, 96, 28};
inline constexpr QRect ExitButton{2 * SideWidth + 40 - 104, ButtonTop, 96, 28};
inline constexpr QSize Client{2 * SideWidth + 40, ButtonTop + 28 + 16};
} // namespace LinkSelLayout
