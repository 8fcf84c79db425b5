#pragma once

#include <QRect>
#include <QSize>

// The test-signal dialog: the four signal choices one under the other, the sine's frequency list
// beside the sine choice, Exit below.
namespace TestSignalLayout {
inline constexpr QSize Client{288, 216};
inline constexpr int ButtonTop = 24;
inline constexpr int ButtonPitch = 32;
inline constexpr QRect SignalButton(int type) { return {24, ButtonTop + ButtonPitch * type, 136, 24}; }
inline constexpr QRect SineFrequencyList{168, ButtonTop + ButtonPitch * 3, 96, 24};
inline constexpr QRect ExitButton{96, 168, 96, 28};
} // namespace TestSignalLayout
