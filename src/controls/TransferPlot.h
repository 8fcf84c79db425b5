#pragma once

#include "controls/TransferCurve.h"

#include "platform/LXYPlot.h"

// How a transfer plot draws its grid labels, its curve and its threshold marker.
struct TransferPlotLook {
    double xLabelStep;
    double yLabelStep;
    XYPlotChannel::Style curve;
    XYPlotChannel::Style marker;
};
// The bus compressor dialog's plot.
TransferPlotLook DialogTransferLook();
// The compressor and gate pages' plots: a white curve and a dotted marker in the bypass colour.
TransferPlotLook PageTransferLook();

// Gives a transfer plot its axes, its curve channel (0) and marker channel (1), showing points.
void SetUpTransferPlot(LXYPlot& plot, const TransferPoints& points, const TransferPlotLook& look = DialogTransferLook());
// Replaces the curve and the marker; the plot repaints.
void ShowTransfer(LXYPlot& plot, const TransferPoints& points);
