#pragma once

#include "controls/PlotAxisMath.h"
#include "controls/ResponseGrid.h"
#include "platform/core/TColor.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

// The band markers, the selected band's display, the vertical line and the free text drawn over
// a response plot's curves, kept as data and painted from it.

inline constexpr int BandMarkerCount = 50;

struct BandMarker {
    double x = 0; // axis values: grid position of the frequency, gain in dB
    double y = 0;
    TColor color = clBlack;
    int shape = 0;
    bool hidden = false;
    double screenX = 0; // plot-area pixels at the last layout or placement
    double screenY = 0;
    double frequencyHz = 0;
    double gainDb = 0;
    double q = 0;
    double sectionType = 0;
};

struct SelectedBand {
    bool shown = false;
    int bandType = 0;
    double gainDb = 0;
    double x = 0;
    float frequencyHz = 0;
    double q = 0;
    TColor color = clBlack;
    std::array<double, ResponseGrid::Points> curve{};
};

struct VerticalLine {
    bool shown = false;
    double x = 0;
    int screenX = 0;
    TColor color = clRed;
    bool withMarker = false;
};

struct FreeText {
    int x = 0;
    int y = 0;
    int fontSize = 0;
    TColor color = clBlack;
    QString fontName;
    QString text;
};

// One line of a band's parameter text, `dy` pixels below the marker (negative: above).
struct ParameterLine {
    QString text;
    int dy;
};

// Q, frequency and gain lines by band type; above the marker for a gain <= 0, below it
// otherwise. A band type with no lines of its own prints Q and frequency on the selected
// band's display (`forSelectedBand`) and nothing elsewhere.
std::vector<ParameterLine> ParameterTextLines(int bandType, double gainDb, float frequencyHz, double q,
                                              bool forSelectedBand);

// The band type a marker's section type stands for in its parameter text.
int BandTypeOfSection(double sectionType);

// Axis-value points of the lines that close a band's fill: along the 0 dB line for peaks and
// shelves, along the bottom edge for every other type, far outside the visible range (axis
// values 10 and 20000) so the closing edges stay out of sight. None for a negative band type.
std::vector<QPointF> FillClosingPoints(int bandType, double gainDb, double yMin, double yMax);
