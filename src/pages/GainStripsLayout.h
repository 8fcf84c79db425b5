#pragma once

#include <QRect>

// The strips of the Gain page, inside its parameter box (1072 x 282): the side selector on top,
// then the input and output panels stacked at one place, each a heading and eight strips.
namespace GainStripsLayout {

inline constexpr QRect SelectCaption{16, 8, 64, 24};
inline constexpr QRect SelectIn{88, 8, 80, 24};
inline constexpr QRect SelectOut{176, 8, 80, 24};

inline constexpr QRect Panel{16, 40, 1040, 234};
inline constexpr QRect PanelHeading{8, 0, 240, 20};

inline constexpr int StripLeft = 8;
inline constexpr int StripStep = 128;
inline constexpr int StripTop = 22;
inline constexpr int StripWidth = 120;
inline constexpr int StripHeight = 208;

// Inside a strip. Inputs put the line/microphone block over the fader; outputs give the fader
// the whole height.
inline constexpr QRect Caption{8, 4, 104, 16};
inline constexpr QRect LineButton{8, 24, 48, 24};
inline constexpr QRect PhantomButton{64, 24, 48, 24};
inline constexpr QRect Sensitivity{8, 52, 88, 24};
inline constexpr QRect SensitivityUpDown{96, 52, 16, 24};

inline constexpr int FaderBottom = 200;
inline constexpr int InputFaderTop = 84;
inline constexpr int OutputFaderTop = 24;
inline constexpr int SliderLeft = 8;
inline constexpr int SliderWidth = 24;
inline constexpr int MeterLeft = 34;
inline constexpr int LimiterLeft = 44;
inline constexpr int MeterWidth = 8;

// The right column runs from just past the limiter meter to the strip's margin, as wide as the
// read-out needs for "-60.0dB" and "+12.0dB".
inline constexpr int ButtonLeft = 56;
inline constexpr int ButtonWidth = 56;
inline constexpr int RowHeight = 24;
inline constexpr int MuteOffset = 28;
inline constexpr QRect ReadOut{ButtonLeft, 176, ButtonWidth, 24};

} // namespace GainStripsLayout
