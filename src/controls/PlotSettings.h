#pragma once

#include "controls/PlotAxisMath.h"
#include "platform/ControlLook.h"
#include "platform/core/TColor.h"

#include <QFont>
#include <QString>

// Which axis lines a plot draws.
enum class TMyAxisStyle { Box, Centered, CenteredBox, LB, None };

// Grid points of the frequency axis: 256 x 2^index.
enum class TFFTNumber { n256, n512, n1024, n2048, n4096 };

// Top of the frequency axis: 24000 x (index + 1) Hz.
enum class TSampleRate { n48000, n96000, n192000 };

int GridPointsOf(TFFTNumber number);
double TopFrequencyOf(TSampleRate rate);

// A text font of the plot and its colour.
struct PlotFont {
    QFont font;
    TColor color;

    bool operator==(const PlotFont&) const = default;
};


// The published properties of the response plot control, with the values it starts from.
struct PlotSettings {
    bool autoRedraw = true;
    TColor color = clBlack;
    TColor axisColor = 0x008C00;
    TColor gridColor = 0x004800;
    TMyAxisStyle axisStyle = TMyAxisStyle::CenteredBox;
    AxisRange x{1030.0, 4130.0};
    AxisRange y{-18.0, 18.0};
    bool xAutoScale = true;
    bool yAutoScale = true;
    double yLabelScale = 1.0;
    LabelFormat xLabelFormat{FloatFormat::General, 4, 4};
    LabelFormat yLabelFormat{FloatFormat::General, 5, 4};
    int pointSize = 2;
    bool showXLabel = true;
    bool showYLabel = true;
    bool showCoordinates = true;
    // Whether the plot's own mouse navigation may move its ranges.
    bool mouseControl = true;
    bool showVertGrid = true;
    bool showHorzGrid = true;
    bool showVertTicks = true;
    bool showHorzTicks = true;
    int vertTickLength = 0;
    int horzTickLength = 0;
    int numVertGrid = 10;
    int numHorzGrid = 11;
    bool showXTitle = false;
    bool showYTitle = false;
    bool showPlotTitle = false;
    QString xTitle = QStringLiteral("Frequency ");
    QString yTitle = QStringLiteral("dB");
    QString yLabel = QStringLiteral("dB");
    QString plotTitle = QStringLiteral("Frequency Response");
    PlotFont plotTitleFont{PlotLabelFont(), clLime};
    PlotFont axisTitleFont{PlotLabelFont(), clLime};
    PlotFont axisLabelFont{PlotLabelFont(), clYellow};
    PlotFont mouseCoordFont{PlotLabelFont(), clLime};
    TFFTNumber fftNumber = TFFTNumber::n4096;
    TSampleRate sampleRate = TSampleRate::n48000;

    bool operator==(const PlotSettings&) const = default;
};
