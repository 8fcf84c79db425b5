#pragma once

#include "pages/CurveOverlays.h"

#include <QRect>

// The strip above a channel's response plot, inside its response box (1112 wide). From the left:
// the channel label, one button per EQ band, the magnitude/phase choice, the row of overlay
// toggles, and the three EQ buttons.
namespace ChannelBoxLayout {

inline constexpr QRect ChannelLabel{24, 2, 56, 18};
inline constexpr int BandButtonLeft = 88;
inline constexpr int BandButtonStep = 28;
inline constexpr int BandButtonWidth = 24;
inline constexpr int StripTop = 2;
inline constexpr int StripHeight = 18;
inline constexpr QRect ShowGain{288, 2, 56, 18};
inline constexpr QRect ShowPhase{352, 2, 64, 18};

// The overlay toggles of the seven other channels of the side, left of the EQ buttons; the row
// and the EQ buttons move with the window's extra width.
inline constexpr ToggleRowLayout OverlayToggles{{420, 1, 352, 20}, {2, 1, 48, 18}, 50};

inline constexpr QRect Bypass{776, 2, 73, 18};
inline constexpr QRect Reset{857, 2, 69, 18};
inline constexpr QRect ShowAll{934, 2, 104, 18};

} // namespace ChannelBoxLayout
