#pragma once

#include <cstdint>

// Conversions between the processor's integer codes and physical units.
// Encoders do not clamp: callers hold their values inside the control ranges. A result beyond
// an int saturates, so every input, NaN and infinity included, gives a defined code.
// Decoders hold codes to the processor's range: codes come from files and device bytes.

// Frequency code: 30 codes per octave, code 170 = 1 kHz; nearest code, an exact half rounds down.
// A frequency of zero or below has no logarithm and gives code 0.
int EncodeFrequency(double hertz);
// Codes beyond 0..300 decode as the nearest end.
double DecodeFrequency(int code);

// EQ band gain code: dB x 10 truncated toward zero, plus 120.
int EncodeGain(double decibels);
// Codes beyond 0..240 decode as the nearest end.
double DecodeGain(int code);

// Q code: index into the Q table (0.4 to 128). Q 0, and a Q without a logarithm, give 0.
int EncodeQ(double q);
// Codes above the table give its last entry.
double DecodeQ(std::uint8_t code);

enum DelayUnit : int { DelayUnitMs = 0, DelayUnitMetres = 1, DelayUnitFeet = 2 };

// Milliseconds, metres or feet to samples at 48 kHz, truncated. An unknown unit counts as milliseconds.
int DelayToSamples(double value, int unit);
