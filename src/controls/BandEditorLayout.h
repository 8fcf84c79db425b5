#pragma once

#include <QRect>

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
};

int BandColumnWidth(const BandLayoutInput& input);
int BandRowHeight(const BandLayoutInput& input);
BandRowGeometry BandRowAt(const BandLayoutInput& input, int row);
