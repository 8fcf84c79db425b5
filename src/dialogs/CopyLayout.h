#pragma once

#include <QRect>
#include <QSize>

// The channel-copy dialog: the input half above the output half, each a source list, "=>", a
// destination list and its copy button in one line; Exit below.
namespace CopyLayout {
inline constexpr QRect Half(int half) { return {8, 8 + half * 72, 432, 64}; }
// The line sits under the half's title line.
inline constexpr QRect SourceList{16, 32, 96, 24};
inline constexpr QRect Arrow{120, 32, 40, 24};
inline constexpr QRect DestinationList{168, 32, 96, 24};
inline constexpr QRect CopyButton{312, 30, 104, 28};
inline constexpr QRect ExitButton{336, 160, 104, 28};
inline constexpr QSize Client{448, 200};
} // namespace CopyLayout
