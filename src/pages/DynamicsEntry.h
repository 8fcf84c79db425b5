#pragma once

#include "pages/TypedEntry.h"

#include <QByteArray>

#include <optional>

// What the compressor and gate boxes accept when a value is typed into them.

// A threshold in dB (half-dB slider steps); a value equal to the slider's is refused.
TypedEntryField ThresholdEntry();
// A compressor ratio: "1:" and a ratio, or the ratio alone; becomes the next table entry up.
TypedEntryField RatioEntry();
// An attack or release time in whole milliseconds (slider position + 1); a value equal to the
// slider's is refused.
TypedEntryField TimeConstantEntry();

// A threshold text with a point, cut to the half dB it stands for: a first decimal of 6 or more
// keeps one decimal, 5 keeps the text, 4 or less keeps the whole dB. Nothing when the text around
// the point is not a number (".3", "-.4", "1.-2").
std::optional<QByteArray> ReduceThresholdText(const QByteArray& text);
// The first ratio table entry at or above the ratio; one past the limiter when none is.
int RatioIndexAtOrAbove(double ratio);
