#pragma once

#include "dialogs/FaderStripLayout.h"

#include <QSize>

// The echo and reverb dialog: the echo's four faders in one box, the reverb's four in the next,
// the effect volume alone in a third.
namespace RvbLayout {
inline constexpr int BoxTop = 8;
inline constexpr int FourStripWidth = 4 * FaderStripLayout::Pitch + 8;
inline constexpr int BoxHeight = 24 + FaderStripLayout::Height + 8;
inline constexpr QRect EchoBox {8, BoxTop, FourStripWidth, BoxHeight};
inline constexpr QRect ReverbBox {EchoBox.right() + 9, BoxTop, FourStripWidth, BoxHeight};
inline constexpr QRect VolumeBox {ReverbBox.right() + 9, BoxTop, FaderStripLayout::Width + 16, BoxHeight};
inline constexpr QSize Client {VolumeBox.right() + 9, BoxTop + BoxHeight + 8};
// Inside a box.
inline constexpr QPoint Strip(int column)
{
    return {8 + FaderStripLayout::Pitch * column, 24};
}
} // namespace RvbLayout
