#pragma once

#include <cstdint>

// Conversions between the processor's integer codes and physical units.
// Encoders do not clamp: callers hold their values inside the control ranges.

// Frequency code: 30 codes per octave, code 170 = 1 kHz; nearest code, an exact half rounds down.
// A frequency of zero or below has no logarithm and gives code 0.
int EncodeFrequency(double hertz);
double DecodeFrequency(int code);

// EQ band gain code: dB x 10 truncated toward zero, plus 120.
int EncodeGain(double decibels);
double DecodeGain(int code);

// Q code: index into the Q table (0.4 to 128). Q 0, and a Q without a logarithm, give 0.
int EncodeQ(double q);
// Codes above the table give its last entry.
double DecodeQ(std::uint8_t code);

enum DelayUnit : int { DelayUnitMs = 0, DelayUnitMetres = 1, DelayUnitFeet = 2 };

// Milliseconds, metres or feet to samples at 48 kHz, truncated. An unknown unit counts as milliseconds.
int DelayToSamples(double value, int unit);
