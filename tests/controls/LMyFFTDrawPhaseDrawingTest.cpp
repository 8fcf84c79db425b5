// What the response plot shows does not depend on when it does its drawing: a hidden plot gives
// its pixels back, the plot page is drawn once for several curve changes, and the grid is drawn
// once for many drawings of the curves.
#include "ChannelPlotSetup.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/PlotScale.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

namespace {

// A curve that swings over the whole page and far beyond it, above and below.
std::vector<double> Swinging()
{
    std::vector<double> y(4096);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = 60 * std::sin(static_cast<double>(i) / 150);
    return y;
}

struct PlotDrawing : ChannelPlot {
    QImage PlotArea() const
    {
        return control.Screen().copy(QRect(control.PlotAreaOrigin(), QSize(control.GetPlotWidth(), control.GetPlotHeight())));
    }
};

TEST_F(PlotDrawing, ShownAgainAPlotShowsTheSamePicture)
{
    const std::vector<double> curve = Swinging();
    control.FFTDraw(curve.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    control.DrawBlock(-6, 2000, clAqua, 0, false, MarkerShape::Circle);
    control.SetBlockParameter(0, 150, -6, 2, 1);
    control.SetParameterDisplay(true);
    control.UpdateCurvePage();
    const QImage shown = control.Screen().copy();
    control.hide();
    control.show();
    EXPECT_EQ(control.Screen(), shown);
}

// A hidden plot keeps its layout: what is placed on it while hidden lands where it would on view.
TEST_F(PlotDrawing, AMarkerPlacedWhileHiddenLandsWhereItWouldWhileShown)
{
    control.DrawBlock(6, 2500, clAqua, 0, false, MarkerShape::Circle);
    const QPoint shownPlace = control.GetBlockPos(0);
    control.DrawBlock(0, 1000, clAqua, 0, false, MarkerShape::Circle);
    control.hide();
    control.DrawBlock(6, 2500, clAqua, 0, false, MarkerShape::Circle);
    EXPECT_EQ(control.GetBlockPos(0), shownPlace);
    EXPECT_EQ(control.GetPlotWidth(), control.width() - control.PlotAreaOrigin().x() - 10);
    control.show();
    EXPECT_EQ(control.GetBlockPos(0), shownPlace);
}

// A hidden plot draws nothing; once shown it shows what changed meanwhile, labels included.
TEST_F(PlotDrawing, WhatChangedWhileHiddenShowsOnceShown)
{
    const std::vector<double> curve = Swinging();
    control.hide();
    control.SetYMin(-30);
    control.SetYMax(30);
    control.FFTDraw(curve.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    control.show();

    LMyFFTDrawPhase fresh;
    SetUpAsChannelPlot(fresh);
    fresh.SetYMin(-30);
    fresh.SetYMax(30);
    fresh.FFTDraw(curve.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    fresh.show();
    EXPECT_EQ(control.Screen(), fresh.Screen());
}

// The axis colour is painted over the curves drawn before the change, as it always was, even
// though those curves were still waiting to be drawn.
TEST_F(PlotDrawing, ANewAxisColourLiesOverTheCurvesDrawnBefore)
{
    const std::vector<double> level(4096, 0.0);
    control.FFTDraw(level.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    control.SetAxisColor(clBlue);
    control.UpdateCurvePage();
    EXPECT_EQ(ScreenPixel(2000, 0), QColor(Qt::blue));
    control.FFTDraw(level.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    control.UpdateCurvePage();
    EXPECT_EQ(ScreenPixel(2000, 0), QColor(Qt::red));
}

// The grid lines follow a setting changed without a redraw, at the next drawing of the curves.
TEST_F(PlotDrawing, TheGridFollowsASettingChangedSinceItWasDrawn)
{
    const std::vector<double> curve = Swinging();
    control.FFTDraw(curve.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    control.UpdateCurvePage();
    control.SetSampleRate(TSampleRate::n48000);
    control.FFTDraw(curve.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    control.UpdateCurvePage();

    LMyFFTDrawPhase fresh;
    SetUpAsChannelPlot(fresh);
    fresh.SetSampleRate(TSampleRate::n48000);
    fresh.show();
    fresh.FFTDraw(curve.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    fresh.UpdateCurvePage();
    EXPECT_EQ(control.Screen(), fresh.Screen());
}

// A marker whose figure lies left of the page still shows the parameter texts that reach into it.
TEST_F(PlotDrawing, AMarkerJustOffThePageStillShowsWhatReachesIntoIt)
{
    control.SetParameterDisplay(true);
    control.UpdateCurvePage();
    const QImage empty = PlotArea();
    const double justLeft = control.PlotX(control.PlotAreaOrigin().x() - 12);
    control.DrawBlock(-6, justLeft, clRed, 0, false, MarkerShape::Circle);
    control.SetBlockParameter(0, 1500, -6, 2, 1);
    control.UpdateCurvePage();
    EXPECT_NE(PlotArea(), empty);
}

} // namespace
