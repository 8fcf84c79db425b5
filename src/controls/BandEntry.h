#pragma once

#include <QString>

#include <optional>

// The values of one EQ band as the band editors keep them, and the rules by which typed text and
// the owner's values become those values. Positions: frequency code − 170 (0 = 1 kHz, 30 per
// octave), gain in steps of the editor's gain step, Q as an index into the Q table.

// Frequency code 0..300 of a frequency, in kHz when kilohertz is set. Nearest code, an exact half
// rounding down; a frequency of 0 or below has no logarithm and gives code 0.
int EncodeFrequencyClamped(double frequency, bool kilohertz);

double FrequencyOfPosition(int position);
double QOfIndex(int index);

// Display texts: "1.00KHz" / "977.2Hz", "1.26", "3.2dB".
QString BandFrequencyText(double hertz);
QString BandQText(int index);
QString BandGainText(double decibels);

// Typed text, committed with Enter or on leaving the box: the new position, or nothing when the
// text is refused (the box then shows the kept value again).
std::optional<int> ParseFrequencyEntry(const QString& text);
std::optional<int> ParseQEntry(const QString& text);
// Gain in tenths of a dB, limited to ±12 dB; one decimal is kept.
std::optional<int> ParseTenthsGainEntry(const QString& text);

// Frequency position of a frequency in Hz: v = log of f / 1 kHz in frequency steps, written with
// two decimals; a first decimal of 6 or more moves it one step away from zero, then the decimals
// are dropped. Frequencies of 0 or below give the lowest code's position.
int FrequencyPositionOfHertz(double hertz);
// Tenths of a dB: hundredths truncated, then rounded away from zero when the dropped digit is
// above 5 (3.25 gives 32, 3.27 gives 33, -3.27 gives -33).
int RoundedTenthsGainPosition(double decibels);
// Gain truncated toward zero to whole steps (stepsPerDb steps make one dB).
int TruncatedGainPosition(double decibels, int stepsPerDb);
// The Q index the owner passes, truncated and held inside the Q table.
int QIndexOfArgument(double qIndex);
