#pragma once

#include <QRect>
#include <QSize>

// The preamplifier tool: one column per input, each a group holding (top to bottom) its name,
// its attenuation fader, the attenuation text and the +48V switch.
namespace PhantomPotentLayout {
inline constexpr int Inputs = 8;
inline constexpr int GroupLeft = 16;
inline constexpr int GroupPitch = 80;
inline constexpr QRect Group(int input) { return {GroupLeft + GroupPitch * input, 16, 72, 320}; }
inline constexpr QSize Client{GroupLeft * 2 + GroupPitch * Inputs - 8, 352};
// Inside the group.
inline constexpr QRect Name{8, 8, 56, 24};
inline constexpr QRect Fader{25, 40, 22, 192};
inline constexpr QRect Text{4, 240, 64, 24};
inline constexpr QRect PhantomSwitch{8, 280, 56, 28};
} // namespace PhantomPotentLayout
