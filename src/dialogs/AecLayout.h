#pragma once

#include <QRect>
#include <QSize>

// The echo-cancellation dialog: four boxes side by side (microphone in, far-end in, AEC out, noise
// reduction); the speaker-out box hidden in the far-end box's place; the register test panels
// beyond the right edge of the window.
namespace AecLayout {
inline constexpr QSize Client {495, 272};
inline constexpr QRect Box(int column)
{
    return {8 + 122 * column, 8, 114, 256};
}
// Inside a gain box.
inline constexpr QRect Caption {8, 8, 98, 20};
inline constexpr QRect Fader {24, 36, 22, 168};
inline constexpr QRect Meter {70, 40, 14, 160};
inline constexpr QRect ReadOut {9, 216, 96, 24};
// Inside the noise-reduction box.
inline constexpr QRect LevelButton(int level)
{
    return {17, 40 + 40 * level, 80, 28};
}
// Hidden level texts.
inline constexpr QRect LevelText(int index)
{
    return {8 + 64 * index, 0, 60, 16};
}

inline constexpr QRect AecTestPanel {511, 8, 184, 176};
inline constexpr QRect CodecTestPanel {711, 8, 184, 176};
// Inside a test panel.
inline constexpr QRect AddressEntry {8, 28, 80, 24};
inline constexpr QRect DataEntry {96, 28, 80, 24};
inline constexpr QRect WriteButton {8, 60, 80, 28};
inline constexpr QRect ReadButton {96, 60, 80, 28};
inline constexpr QRect ReadResult {8, 96, 168, 20};
inline constexpr QRect BypassButton {8, 128, 80, 28};
inline constexpr QRect BypassCaption {96, 132, 80, 20};
} // namespace AecLayout
