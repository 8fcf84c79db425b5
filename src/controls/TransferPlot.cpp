/*
 * Gives an LXYPlot fixed −100 to 20 dB axes on both sides and two channels, then fills them.
 * ShowTransfer finds the curve and the marker only by channel index, so the curve channel must be
 * added before the marker channel.
 */
#include "controls/TransferPlot.h"

#include "platform/Colors.h"

namespace {

constexpr int CurveChannel = 0;
constexpr int MarkerChannel = 1;
constexpr TColor PageMarkerColor = 0x8080FF;

} // namespace

TransferPlotLook DialogTransferLook()
{
    return {10, 10, {QColor(Qt::yellow), 1.5, Qt::SolidLine, false, 5.0}, {QColor(Qt::red), 1.0, Qt::NoPen, true, 6.0}};
}

TransferPlotLook PageTransferLook()
{
    return {20, 10, {QColor(Qt::white), 2.0, Qt::SolidLine, false, 5.0},
            {ToQColor(PageMarkerColor), 5.0, Qt::DotLine, true, 5.0, 3.0}};
}

void SetUpTransferPlot(LXYPlot& plot, const TransferPoints& points, const TransferPlotLook& look)
{
    plot.SetXAxis({TransferAxisMin, TransferAxisMax, look.xLabelStep});
    plot.SetYAxis({TransferAxisMin, TransferAxisMax, look.yLabelStep});
    plot.AddChannel(look.curve);
    plot.AddChannel(look.marker);
    ShowTransfer(plot, points);
}

void ShowTransfer(LXYPlot& plot, const TransferPoints& points)
{
    XYPlotChannel* curve = plot.Channel(CurveChannel);
    XYPlotChannel* marker = plot.Channel(MarkerChannel);
    // Until SetUpTransferPlot has added both channels, nothing is drawn.
    if (!curve || !marker)
        return;
    // Deleting Count() points empties each channel before its new points go in.
    curve->DeletePoints(curve->Count());
    for (const TransferPoint& point : points.curve)
        curve->AddXY(point.input, point.output);
    marker->DeletePoints(marker->Count());
    marker->AddXY(points.marker.input, points.marker.output);
}
