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
// The shortest general form with up to 15 significant digits: "0dB", "-3.5dB", "1.25dB".
QString GeneralGainText(double decibels);

// Typed text, committed with Enter or on leaving the box: the new position, or nothing when the
// text is refused (the box then shows the kept value again).
std::optional<int> ParseFrequencyEntry(const QString& text);
std::optional<int> ParseQEntry(const QString& text);
// As above, with no comma allowed.
std::optional<int> ParsePlainFrequencyEntry(const QString& text);
std::optional<int> ParsePlainQEntry(const QString& text);
// Gain in tenths of a dB, limited to ±12 dB; one decimal is kept.
std::optional<int> ParseTenthsGainEntry(const QString& text);
// Gain in half decibels, limited to ±12 dB: a first decimal of 0 to 4 drops the decimals, 5 keeps
// them, 6 to 9 keeps that decimal only; the half-decibel steps then truncate toward zero
// ('3.4' gives 6, '3.7' gives 7, '-3.2' gives -6). The plain form allows no comma and skips
// the single-precision step.
std::optional<int> ParseHalfDbGainEntry(const QString& text);
std::optional<int> ParsePlainHalfDbGainEntry(const QString& text);

// Frequency position of a frequency in Hz: v = log of f / 1 kHz in frequency steps, written with
// two decimals; a first decimal of 6 or more moves it one step away from zero, then the decimals
// are dropped. Frequencies of 0 or below give the lowest code's position.
int FrequencyPositionOfHertz(double hertz);
// The same rule on v first rounded to three significant digits (v = 123.55 gives 124, where the
// rule above gives 123; the step itself is not rounded again, so v = 9.97 gives 10), and on v in
// its general form with 15 significant digits. A v that prints
// with an exponent (one very near 0) counts as its whole part.
int ThreeDigitFrequencyPositionOfHertz(double hertz);
int GeneralFrequencyPositionOfHertz(double hertz);
// Tenths of a dB: hundredths truncated, then rounded away from zero when the dropped digit is
// above 5 (3.25 gives 32, 3.27 gives 33, -3.27 gives -33).
int RoundedTenthsGainPosition(double decibels);
// As above for positive gains; negative gains are only truncated (-3.27 gives -32).
int PositiveRoundedTenthsGainPosition(double decibels);
// Half decibels truncated toward zero.
int HalfDbGainPosition(double decibels);
// Gain truncated toward zero to whole steps (stepsPerDb steps make one dB).
int TruncatedGainPosition(double decibels, int stepsPerDb);
// The Q index the owner passes, truncated and held inside the Q table.
int QIndexOfArgument(double qIndex);
