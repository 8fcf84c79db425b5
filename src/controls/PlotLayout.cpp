/*
 * Computes the rectangles of a response plot's pages from the control size and the measured text
 * sizes. MeasureEdges derives the plot area's edges from which labels and titles are shown, and
 * Place cuts every page from those edges. LayOutPlot retries with the offending texts switched off
 * until the plot area fits or nothing is left to drop.
 */
#include "controls/PlotLayout.h"

namespace {

constexpr int RightMargin = 10;

QRect FromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

struct Edges {
    int left, top, bottom, xTitleTop, yTitleWidth;
};

Edges MeasureEdges(const PlotLayoutInput& in)
{
    // The starting left edge is -30, so without a value column the plot area begins left of the
    // control. The top starts at 0, and the bottom and the X title's top start at the full height.
    Edges e{-30, 0, in.height, in.height, 0};
    if (in.showXLabel)
        e.bottom = static_cast<int>(in.height - 1.2 * in.xLabelHeight);
    if (in.showXTitle) {
        e.bottom -= 2 * in.xTitleHeight;
        e.xTitleTop -= 2 * in.xTitleHeight;
    }
    if (in.showYLabel)
        e.left += in.yLabelWidth + 4;
    if (in.showYTitle) {
        e.left += 2 * in.yTitleHeight;
        e.yTitleWidth += 2 * in.yTitleHeight;
    }
    // Without a plot title the top keeps a 10-pixel margin.
    e.top += in.showPlotTitle ? 2 * in.plotTitleHeight : 10;
    return e;
}

PlotLayout Place(const PlotLayoutInput& in, const Edges& e)
{
    const int right = in.width - RightMargin;
    PlotLayout layout;
    layout.plotArea = FromEdges(e.left, e.top, right, e.bottom);
    layout.xLabels = FromEdges(e.left, e.bottom, right, e.xTitleTop);
    layout.xTitle = FromEdges(e.left, e.xTitleTop, right, in.height);
    layout.yLabels = FromEdges(e.yTitleWidth, e.top, e.left, in.height);
    layout.yTitle = FromEdges(0, e.top, e.yTitleWidth, in.height);
    layout.yTitleText = FromEdges(0, 0, in.showYTitle ? in.yTitleWidth : 0, in.showYTitle ? in.yTitleHeight : 0);
    layout.plotTitle = FromEdges(0, 0, right, e.top);
    layout.rightMargin = FromEdges(right, 0, in.width, in.height);
    if (in.showCoordinates) {
        const int boxHeight = 2 * in.coordinateTextHeight + 10;
        // Example: with 12-pixel text the box is 34 high. It spans from top + 4 to top + 36 and
        // ends 5 pixels from the right edge.
        layout.coordinates = FromEdges(in.width - in.coordinateWidth - 5, e.top + 4, in.width - 5, e.top + boxHeight + 2);
    }
    layout.showXLabel = in.showXLabel;
    layout.showXTitle = in.showXTitle;
    layout.showYLabel = in.showYLabel;
    layout.showYTitle = in.showYTitle;
    layout.showPlotTitle = in.showPlotTitle;
    return layout;
}

} // namespace

std::optional<PlotLayout> LayOutPlot(PlotLayoutInput in)
{
    for (;;) {
        const Edges e = MeasureEdges(in);
        if (e.top < e.bottom && e.left < in.width)
            return Place(in, e);
        bool retry = false;
        // A layout that is too tall drops the plot title and both X texts together; one that is
        // too wide drops both Y texts.
        if (e.top > e.bottom && (in.showPlotTitle || in.showXLabel || in.showXTitle)) {
            in.showPlotTitle = in.showXLabel = in.showXTitle = false;
            retry = true;
        }
        if (e.left > in.width && (in.showYLabel || in.showYTitle)) {
            in.showYLabel = in.showYTitle = false;
            retry = true;
        }
        // Each retry switches off at least one shown text, so the loop ends. A plot area of
        // exactly zero height matches neither retry test and returns nothing at once.
        if (!retry)
            return std::nullopt;
    }
}
