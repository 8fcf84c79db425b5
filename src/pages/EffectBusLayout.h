#pragma once

#include <QRect>

// Where the effect bus's page puts its groups inside its parameter box (1072 x 282), around the
// EQ sliders (top left) and the band editor (middle): the four module switches in a two-by-two
// block under the EQ sliders, input selection and the bus compressor in the column the shared
// pages give their cut filters, and the bus's fader strip where theirs stands.
namespace EffectBusLayout {

inline constexpr int Margin = 8;
inline constexpr int RowHeight = 24;
// A group's caption, along its top.
inline constexpr int CaptionTop = 4;
inline constexpr int CaptionHeight = 16;
inline constexpr int FirstRowTop = 24;

// The module switches: each group an on/off toggle and a set button side by side.
inline constexpr QRect EffectGroup{16, 144, 120, 56};
inline constexpr QRect CameraGroup{152, 144, 120, 56};
inline constexpr QRect AutoMixGroup{16, 216, 120, 56};
inline constexpr QRect AecGroup{152, 216, 120, 56};
inline constexpr QRect OnOffButton{Margin, FirstRowTop, 48, RowHeight};
inline constexpr QRect SetButton{64, FirstRowTop, 48, RowHeight};

// Input selection: "In1".."In8" in two columns, In1 to In4 down the first.
inline constexpr QRect MatrixGroup{756, 16, 160, 152};
inline constexpr int SelectorWidth = 68;
inline constexpr int SelectorColumnStep = 76;
inline constexpr int SelectorRowStep = 32;
inline constexpr int SelectorsPerColumn = 4;

// The bus compressor's threshold: the slider over its read-out, the limiting LED and the set button.
inline constexpr QRect CompGroup{756, 184, 160, 88};
inline constexpr QRect ThresholdSlider{Margin, FirstRowTop, 144, RowHeight};
inline constexpr QRect ThresholdReadOut{Margin, 56, 64, RowHeight};
inline constexpr QRect CompLed{80, 60, 16, 16};
inline constexpr QRect CompSetButton{104, 56, 48, RowHeight};

// The bus's fader strip: the fader with its meter, mute beside them, the read-out below.
inline constexpr QRect GainGroup{932, 16, 124, 256};
inline constexpr QRect GainSlider{16, FirstRowTop, 24, 192};
inline constexpr QRect LevelMeter{48, FirstRowTop, 10, 192};
inline constexpr QRect MuteButton{64, FirstRowTop, 52, RowHeight};
inline constexpr QRect GainReadOut{Margin, 224, 64, RowHeight};

// The caption of a group as wide as the group allows.
constexpr QRect CaptionOf(const QRect& group)
{
    return {Margin, CaptionTop, group.width() - 2 * Margin, CaptionHeight};
}

} // namespace EffectBusLayout
