#pragma once

#include <QPoint>
#include <QRect>

// One fader column of the module dialogs, relative to its top left: the caption, the fader and
// its read-out under it.
namespace FaderStripLayout {
inline constexpr int Width = 72;
inline constexpr int Pitch = 80;
inline constexpr int Height = 216;
inline constexpr QRect Caption {0, 0, Width, 20};
inline constexpr QRect Fader {25, 24, 22, 160};
inline constexpr QRect ReadOut {4, 188, 64, 24};
inline constexpr QRect At(const QRect& part, QPoint origin)
{
    return part.translated(origin);
}
} // namespace FaderStripLayout
