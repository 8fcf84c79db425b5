#pragma once

#include "controls/TransferCurve.h"

class LXYPlot;

// Gives a transfer plot its axes, its curve channel (0) and marker channel (1), showing points.
void SetUpTransferPlot(LXYPlot& plot, const TransferPoints& points);
// Replaces the curve and the marker; the plot repaints.
void ShowTransfer(LXYPlot& plot, const TransferPoints& points);
