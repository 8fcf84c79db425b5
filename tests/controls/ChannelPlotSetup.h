#pragma once

#include "controls/LMyFFTDrawPhase.h"
#include "controls/PlotAxisMath.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

// A response plot set up as the main window sets its channel plots: 1070 x 255, the grid's
// frequency range 12.7 Hz to 24.5 kHz, +-18 dB, no automatic ranges.
inline void SetUpAsChannelPlot(LMyFFTDrawPhase& control)
{
    control.resize(1070, 255);
    control.SetXAutoScale(false);
    control.SetYAutoScale(false);
    control.SetXMin(966);
    control.SetXMax(3840);
    control.SetYMin(-18);
    control.SetYMax(18);
    control.SetSampleRate(TSampleRate::n96000);
    control.SetAxisLabelFont({PlotLabelFont(), 0xC0C0C0});
}

// A shown channel plot, set up so, and the pixels of its screen.
struct ChannelPlot : ::testing::Test {
    LMyFFTDrawPhase control;

    void SetUp() override
    {
        SetUpAsChannelPlot(control);
        control.show();
    }

    QColor ScreenPixel(double axisX, double axisY) const
    {
        const QPoint origin = control.PlotAreaOrigin();
        return control.Screen().pixelColor(origin.x() + TruncPixel(control.ScreenX(axisX)),
                                           origin.y() + TruncPixel(control.ScreenY(axisY)));
    }

    // Pixels of one colour in a rectangle of the plot area.
    int CountPixels(const QRect& plotAreaRect, const QColor& color) const
    {
        const QRect area = plotAreaRect.translated(control.PlotAreaOrigin());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += control.Screen().pixelColor(x, y) == color;
        return count;
    }
};
