#include "controls/TransferPlot.h"

#include "platform/LXYPlot.h"

namespace {

constexpr int CurveChannel = 0;
constexpr int MarkerChannel = 1;
constexpr double AxisLabelStep = 10;

} // namespace

void SetUpTransferPlot(LXYPlot& plot, const TransferPoints& points)
{
    plot.SetXAxis({TransferAxisMin, TransferAxisMax, AxisLabelStep});
    plot.SetYAxis({TransferAxisMin, TransferAxisMax, AxisLabelStep});
    plot.AddChannel({QColor(Qt::yellow), 1.5, Qt::SolidLine, false, 5.0});
    plot.AddChannel({QColor(Qt::red), 1.0, Qt::NoPen, true, 6.0});
    ShowTransfer(plot, points);
}

void ShowTransfer(LXYPlot& plot, const TransferPoints& points)
{
    XYPlotChannel* curve = plot.Channel(CurveChannel);
    XYPlotChannel* marker = plot.Channel(MarkerChannel);
    if (!curve || !marker)
        return;
    curve->DeletePoints(curve->Count());
    for (const TransferPoint& point : points.curve)
        curve->AddXY(point.input, point.output);
    marker->DeletePoints(marker->Count());
    marker->AddXY(points.marker.input, points.marker.output);
}
