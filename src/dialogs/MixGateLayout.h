#pragma once

#include "dialogs/FaderStripLayout.h"

#include <QSize>

// The automatic mixer and camera tracking dialogs: three faders on the left, the eight input
// selectors with their LEDs under a caption on the right, and under those the dialog's own
// read-out and list.
namespace MixGateLayout {
inline constexpr QPoint Strip(int column)
{
    return {8 + FaderStripLayout::Pitch * column, 16};
}
inline constexpr int Right = 8 + 3 * FaderStripLayout::Pitch + 8;
inline constexpr QRect SelectCaption {Right, 16, 184, 20};
inline constexpr int SelectorPitch = 48;
// Two rows of four: In1..In4, In5..In8.
inline constexpr QRect Selector(int input)
{
    return {Right + SelectorPitch * (input % 4), 44 + 56 * (input / 4), 44, 26};
}
inline constexpr QRect Led(int input)
{
    return {Right + SelectorPitch * (input % 4) + 14, 74 + 56 * (input / 4), 16, 16};
}
inline constexpr QRect ExtraBox {Right, 160, 184, 72};
inline constexpr QRect HiddenBox {Right, 160, 184, 72};
// Inside the extra box: the caption above the read-out, the list's caption above the list.
inline constexpr QRect ExtraCaption {8, 8, 80, 20};
inline constexpr QRect ExtraReadOut {8, 36, 80, 24};
inline constexpr QRect ListCaption {96, 8, 80, 20};
inline constexpr QRect List {96, 36, 80, 24};
inline constexpr QSize Client {Right + 184 + 8, 16 + FaderStripLayout::Height + 16};
} // namespace MixGateLayout
