#pragma once

#include <array>
#include <string>

// The read-out texts of the module and group dialogs, pure so that pages can share them.

// printf in the C locale, into a string.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A reverb time index 0..199: (index + 1)² tenths of a millisecond.
std::string ReverbTimeText(int index);
// A threshold in half-dB steps: " -90.0dB" .. " +20.0dB".
std::string HalfDbText(int position);
// Attack and release positions are milliseconds minus 1.
std::string MillisecondsText(int position);
// A compressor ratio index: "1:3.0", or "Limit" at the top.
std::string CompRatioText(int index);
// A group volume 0..100: " 100%".
std::string GroupVolumeText(int volume);

// The far-end gain steps in dB; the slider uses the first ten.
inline constexpr std::array<int, 16> AecFarEndGainSteps = {-2, -1, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26};

// The echo canceller's gains, by slider position, and the byte each sends.
std::string AecMicrophoneGainText(int position); // -60..0, 1 dB steps
std::string AecSpeakerGainText(int position); // -80..0, 0.5 dB steps
std::string AecFarEndGainText(int position); // -2..7, far-end gain steps
std::string AecOutputGainText(int position); // -13..1, 2 dB steps
int AecMicrophoneGainByte(int position);
int AecSpeakerGainByte(int position);
int AecFarEndGainByte(int position);
int AecOutputGainByte(int position);
// The slider positions of the stored bytes, the inverse of the above.
int AecMicrophoneGainPosition(int byte);
int AecSpeakerGainPosition(int byte);
int AecFarEndGainPosition(int byte);
int AecOutputGainPosition(int byte);
