#pragma once

#include <QRect>

// Where the shared input and output pages put their controls, inside the parameter box
// (1072 x 282). Four columns: EQ sliders with feedback suppression and level, the band editors,
// the cut filters, and the channel strip.
namespace ChannelPageLayout {

// EQ band sliders: one row each for frequency, Q and gain.
inline constexpr QRect EqTitle{16, 16, 256, 16};
inline constexpr int EqRowTop = 40;
inline constexpr int EqRowStep = 32;
inline constexpr int EqCaptionLeft = 16;
inline constexpr int EqCaptionWidth = 40;
inline constexpr int EqSliderLeft = 56;
inline constexpr int EqSliderWidth = 144;
inline constexpr int EqReadOutLeft = 208;
inline constexpr int ReadOutWidth = 64;
inline constexpr int RowHeight = 24;

// Feedback suppression (inputs): a caption and five buttons in a row.
inline constexpr QRect FbtTitle{16, 144, 256, 16};
inline constexpr int FbtTop = 164;
inline constexpr int FbtStep = 52;
inline constexpr int FbtWidth = 48;

// Input level: line/mic, phantom power, sensitivity with its up-down.
inline constexpr QRect LineButton{16, 208, 56, 24};
inline constexpr QRect PhantomButton{80, 208, 56, 24};
inline constexpr QRect Sensitivity{144, 208, 64, 24};
inline constexpr QRect SensitivityUpDown{208, 208, 16, 24};

// The band editors, one per channel of the side, stacked; the page switch raises the shown one.
inline constexpr QRect BandEditorTitle{288, 16, 452, 16};
inline constexpr QRect BandEditorPanel{288, 36, 452, 236};
// Inside each panel: the editor, and under it the line that names the keys for the selected band.
inline constexpr QRect BandEditor{0, 0, 452, 212};
inline constexpr QRect BandKeyHint{8, 216, 444, 18};

// Cut filters: low cut above high cut, each a caption, a slider, a read-out with bypass, a slope list.
inline constexpr int CutLeft = 756;
inline constexpr int CutWidth = 160;
inline constexpr int LowCutTop = 16;
inline constexpr int HighCutTop = 144;
inline constexpr QRect CutTitle{0, 0, CutWidth, 16};
inline constexpr QRect CutSlider{0, 20, CutWidth, 24};
inline constexpr QRect CutReadOut{0, 52, ReadOutWidth, 24};
inline constexpr QRect CutBypass{88, 52, 72, 24};
inline constexpr QRect CutSlopeCaption{0, 84, 48, 24};
inline constexpr QRect CutSlope{56, 84, 104, 24};

// Channel strip: caption and name, the fader with its meters, polarity and mute, the read-out.
inline constexpr QRect GainTitle{932, 16, 56, 16};
inline constexpr QRect GainName{992, 16, 64, 16};
inline constexpr QRect GainSlider{940, 40, 24, 200};
inline constexpr QRect LevelMeter{972, 40, 10, 200};
inline constexpr QRect LimitMeter{986, 40, 10, 200};
inline constexpr QRect PhaseButton{1000, 40, 56, 24};
inline constexpr QRect MuteButton{1000, 72, 56, 24};
inline constexpr QRect GainReadOut{932, 248, 64, 24};

} // namespace ChannelPageLayout
