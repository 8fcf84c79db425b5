#pragma once

#include "pages/CurveOverlays.h"

#include <QRect>

// The Gain page's response box (1112 wide): the two overview plots side by side, each with its
// side's caption and a row of eight toggles above it, the row ending at the plot's right edge.
namespace GainPageLayout {

inline constexpr QRect InputCaption{64, 2, 64, 18};
inline constexpr ToggleRowLayout InputToggles{{130, 1, 416, 20}, {2, 1, 48, 18}, 52};
inline constexpr QRect OutputCaption{600, 2, 56, 18};
inline constexpr ToggleRowLayout OutputToggles{{662, 1, 416, 20}, {2, 1, 48, 18}, 52};

} // namespace GainPageLayout
