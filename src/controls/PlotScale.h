#pragma once

#include "controls/PlotAxisMath.h"

#include <QString>

#include <vector>

// The grid lines, tick positions and label texts of a response plot, as axis values: what the
// plot control draws, without the drawing.

// Evenly spaced inner lines of a linear axis: count lines between the bounds. On a Log axis,
// every decade line from the one at or below the minimum, each followed by `count` lines spread
// evenly inside its decade.
std::vector<double> GridValues(const AxisRange& axis, int count);

// A vertical line of the frequency grid: its axis value, and whether it marks a decade.
struct FrequencyLine {
    double x;
    bool decade;
};

// 10 Hz .. 100 kHz .. 10^15 Hz: i x 10^a for a = 1..14 and i = 1..10, placed on an axis of
// `points` grid points topped at `topHz`, in drawing order (a decade's first line comes after
// the previous decade's tenth, so the decade wins where both fall).
std::vector<FrequencyLine> FrequencyGridLines(int points, double topHz);

// A frequency label: where it sits (Hz) and what it reads ("20Hz", "1KHz").
struct FrequencyLabel {
    double hz;
    QString text;
};

// 10 labels on a plot at least 800 pixels wide, else the four decades 20 Hz to 10 kHz.
std::vector<FrequencyLabel> FrequencyLabels(int controlWidth, const LabelFormat& format);

// A value label and where it is anchored vertically: its top at the plot's top edge, its bottom
// on its grid line, or centred on it.
struct ValueLabel {
    enum class Anchor { Top, Bottom, Centre };
    double value; // the axis value of its line
    QString text;
    Anchor anchor;
};

// The value labels: on a linear axis the top bound (always signed), the bottom bound and every
// second grid line; on a Log axis one per decade inside the range. `scale` multiplies the printed
// values, `unit` follows each.
std::vector<ValueLabel> ValueLabels(const AxisRange& axis, int gridCount, double scale, const QString& unit,
                                    const LabelFormat& format);

// The texts whose widest sets the width of the value-label column: pi x 10^e for e = -100..100.
std::vector<QString> ValueLabelProbes(const LabelFormat& format);

// The two lines of the coordinate box: the axis values under the pointer, each in its axis's
// label format.
struct MouseCoordinateTexts {
    QString x;
    QString y;
};
MouseCoordinateTexts CoordinateTexts(double x, double y, const LabelFormat& xFormat, const LabelFormat& yFormat);

// The texts whose widest sets the width of the coordinate box: "x = " and pi x 10^e.
std::vector<QString> CoordinateProbes(const LabelFormat& yFormat);
