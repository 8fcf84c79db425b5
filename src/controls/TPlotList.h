#pragma once

#include "controls/ResponseView.h"
#include "platform/core/TColor.h"

#include <vector>

// One curve of a plot.
struct TPlotListMember {
    std::vector<double> x;
    std::vector<double> y;
    TColor color = clBlack;
    TMyPlotStyle style = TMyPlotStyle::Line;
    int id = 0;

    // Whether the curve's points are exactly these.
    bool Holds(const double* xs, const double* ys, int count) const;
};

// The curves of a plot keyed by id, newest first.
class TPlotList {
public:
    // Replaces the points of the curve with this id and returns true (its colour and style
    // stay), or adds a new curve in front and returns false.
    bool AddPlot(const double* x, const double* y, int count, int id, TColor color, TMyPlotStyle style);
    bool RemovePlot(int id);
    TPlotListMember* FindPlot(int id);
    const TPlotListMember* FindPlot(int id) const;
    const std::vector<TPlotListMember>& NewestFirst() const;
    bool Empty() const;

private:
    std::vector<TPlotListMember> members;
};
