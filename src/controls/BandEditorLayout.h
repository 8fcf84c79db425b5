#pragma once

#include <QRect>

#include <array>

// Where the band editor puts each row: five columns (frequency, Q, gain, type, bypass) to the
// right of the band number, rows spread evenly over the height.
struct BandLayoutInput {
    int width = 0;
    int height = 0;
    int rows = 1;
    int topBottomSpace = 15;
    bool titleVisible = false;
    bool updownVisible = false;

    bool operator==(const BandLayoutInput&) const = default;
};

struct BandRowGeometry {
    QRect number;
    QRect frequency;
    QRect q;
    QRect gain;
    QRect type;
    QRect bypass;
    std::array<QRect, 3> spins; // frequency, Q and gain spin buttons; empty where there are none
};

int BandColumnWidth(const BandLayoutInput& input);
int BandRowHeight(const BandLayoutInput& input);
BandRowGeometry BandRowAt(const BandLayoutInput& input, int row);

// The plain editor: a header row of captions above the rows, rows 2 pixels apart, and spin
// buttons laid over the right ends of the three value boxes.
int SpinBandColumnWidth(const BandLayoutInput& input);
int SpinBandRowHeight(const BandLayoutInput& input);
BandRowGeometry SpinBandRowAt(const BandLayoutInput& input, int row);
// Column 0 is above the band numbers, 1..4 above the frequency, Q, gain and type columns.
QRect SpinBandHeaderAt(const BandLayoutInput& input, int column);
