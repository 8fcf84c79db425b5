/*
 * Tests the LMyFFTDrawPhase response plot through the ChannelPlot fixture: where the plot area
 * lies next to its labels, how axis values map to pixels, the curve list, range and property
 * clamps, markers, band fill and free text. Calls such as FFTDraw, DrawBlock and DrawCurveFill
 * only change what the plot holds. The pixels these tests read from Screen() change at
 * UpdateCurvePage, and the expose test shows that grab() matches Screen() only after that call.
 */
#include "ChannelPlotSetup.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/PlotScale.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<double> Flat(double value, int count = 4096)
{
    // The default count of 4096 matches the length every full curve in these tests uses.
    return std::vector<double>(static_cast<std::size_t>(count), value);
}

TEST_F(ChannelPlot, PlotAreaStartsAfterTheWidestValueLabel)
{
    // The left edge is -30 plus the widest probed value label plus 4. The top edge is 10. The
    // bottom edge is 255 minus 1.2 font heights, truncated. The width runs to 1060.
    const QFontMetrics metrics(PlotLabelFont());
    int widest = 0;
    for (const QString& text : ValueLabelProbes(LabelFormat{FloatFormat::General, 5, 4}))
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const int left = -30 + widest + 4;
    const int bottom = static_cast<int>(255 - 1.2 * metrics.height());
    EXPECT_EQ(control.PlotAreaOrigin(), QPoint(left, 10));
    EXPECT_EQ(control.GetPlotWidth(), 1060 - left);
    EXPECT_EQ(control.GetPlotHeight(), bottom - 10);
}

TEST_F(ChannelPlot, MappingBetweenAxisValuesAndPixels)
{
    const int w = control.GetPlotWidth();
    const int h = control.GetPlotHeight();
    const QPoint origin = control.PlotAreaOrigin();
    // ScreenX and ScreenY give pixels relative to the plot-area origin: x from 966 to 3840 spans
    // the width, and y from 18 down to -18 spans the height. PlotX and PlotY take widget pixels
    // instead, so they subtract the origin first.
    EXPECT_DOUBLE_EQ(control.ScreenX(966), 0);
    EXPECT_DOUBLE_EQ(control.ScreenX(3840), w);
    EXPECT_DOUBLE_EQ(control.ScreenY(18), 0);
    EXPECT_DOUBLE_EQ(control.ScreenY(-18), h);
    EXPECT_DOUBLE_EQ(control.ScreenY(0), h / 2.0);
    EXPECT_DOUBLE_EQ(control.PlotX(origin.x()), 966);
    EXPECT_DOUBLE_EQ(control.PlotX(origin.x() + w), 3840);
    EXPECT_DOUBLE_EQ(control.PlotY(origin.y()), 18);
    EXPECT_DOUBLE_EQ(control.PlotY(origin.y() + h), -18);
}

TEST_F(ChannelPlot, ReplacingACurveKeepsItsColourAndStyle)
{
    const std::vector<double> first = Flat(3);
    const std::vector<double> second = Flat(-3, 10);
    // FFTDraw returns false when it adds a new id and true when it replaces one. A replacement
    // keeps the first colour and style, but takes the new values and length, so x ends at 9 for 10
    // points.
    EXPECT_FALSE(control.FFTDraw(first.data(), 4096, 12, clRed, TMyPlotStyle::Line));
    EXPECT_TRUE(control.FFTDraw(second.data(), 10, 12, clBlue, TMyPlotStyle::FilledSquares));
    const TPlotListMember* curve = control.Curves().FindPlot(12);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->color, clRed);
    EXPECT_EQ(curve->style, TMyPlotStyle::Line);
    EXPECT_EQ(curve->y, second);
    EXPECT_EQ(curve->x.back(), 9);
    // RemovePlot returns false for an id that is not in the list.
    EXPECT_FALSE(control.RemovePlot(13));
    EXPECT_TRUE(control.RemovePlot(12));
    EXPECT_TRUE(control.Curves().Empty());
}

TEST_F(ChannelPlot, TheCurveAddedFirstLiesOnTop)
{
    const std::vector<double> level = Flat(6);
    // Both curves lie at 6. Red, added first with id 1, must be the colour that shows.
    control.FFTDraw(level.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    control.FFTDraw(level.data(), 4096, 2, clLime, TMyPlotStyle::Line);
    control.UpdateCurvePage();
    EXPECT_EQ(ScreenPixel(2000, 6), QColor(Qt::red));
}

// A curve leaves the axis labels as they are unless what they show changed: an auto-scaled range
// that moved, or a sample rate set since they were drawn.
TEST_F(ChannelPlot, ANewCurveRedrawsTheAxisLabelsOnlyWhenWhatTheyShowChanged)
{
    const QPoint origin = control.PlotAreaOrigin();
    const QRect yLabels(0, 0, origin.x(), control.height());
    // This band below the plot area holds the frequency labels, and the rectangle left of the
    // origin holds the value labels.
    const QRect xLabels(0, origin.y() + control.GetPlotHeight(), control.width(),
                        control.height() - origin.y() - control.GetPlotHeight());
    const QImage before = control.Screen().copy();
    const std::vector<double> level = Flat(6);
    control.FFTDraw(level.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    EXPECT_EQ(control.Screen().copy(xLabels), before.copy(xLabels));

    control.SetSampleRate(TSampleRate::n48000);
    control.FFTDraw(level.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    EXPECT_NE(control.Screen().copy(xLabels), before.copy(xLabels)) << "the sample rate moves the frequency labels";

    control.SetYAutoScale(true);
    const QImage scaled = control.Screen().copy(yLabels);
    const std::vector<double> higher = Flat(60);
    // Auto-scale is on, so a curve at 60 widens the range and changes the value labels.
    control.FFTDraw(higher.data(), 4096, 2, clRed, TMyPlotStyle::Line);
    EXPECT_NE(control.Screen().copy(yLabels), scaled) << "the range grew to the new curve";
}

TEST_F(ChannelPlot, AnExposeShowsOnlyCopiedPages)
{
    const QImage before = control.Screen().copy();
    const std::vector<double> level = Flat(6);
    control.FFTDraw(level.data(), 4096, 1, clRed, TMyPlotStyle::Line);
    // FFTDraw alone must leave the widget showing the old picture.
    EXPECT_EQ(control.grab().toImage().convertToFormat(QImage::Format_RGB32), before);
    control.UpdateCurvePage();
    EXPECT_EQ(ScreenPixel(2000, 6), QColor(Qt::red));
    EXPECT_EQ(control.grab().toImage().convertToFormat(QImage::Format_RGB32), control.Screen());
}

// A point more than twice the plot's width left of it is moved to, not drawn to: the segment
// leading to it is missing and the one leaving it is drawn.
TEST_F(ChannelPlot, FarOutsidePointsBreakTheLine)
{
    // The middle point is far left of the plot. The segment into it must not be drawn, while the
    // segment from it to (3000,-12) must be.
    const double x[] = {2000, -20000, 3000};
    const double y[] = {12, 12, -12};
    control.FFTDraw(x, y, 3, 5, clRed, TMyPlotStyle::Line);
    control.UpdateCurvePage();
    EXPECT_NE(ScreenPixel(1500, 12), QColor(Qt::red));
    // On the leaving segment, at x 1500 y is 12 - 24 × 21500 / 23000, about -10.4.
    const double leaving = control.ScreenY(12 - 24 * (1500 + 20000.0) / 23000);
    const QPoint origin = control.PlotAreaOrigin();
    const int px = origin.x() + TruncPixel(control.ScreenX(1500));
    const int py = origin.y() + TruncPixel(leaving);
    int reds = 0;
    // Five pixels around the expected row are checked, to allow for rounding and the pen's width.
    for (int dy = -2; dy <= 2; ++dy)
        reds += control.Screen().pixelColor(px, py + dy).red() > 128;
    EXPECT_GT(reds, 0);
}

TEST_F(ChannelPlot, InfiniteAndNanPointsAreSafe)
{
    const double y[] = {0, INFINITY, NAN, -INFINITY, 5};
    control.FFTDraw(y, 5, 1, clRed, TMyPlotStyle::LineFilledSquares);
    control.SetYAutoScale(true);
    // Auto-scale ignores the infinite and NaN values, so the range is 0 to 5.
    EXPECT_EQ(control.Settings().y.min, 0);
    EXPECT_EQ(control.Settings().y.max, 5);
    control.DrawBlock(NAN, -INFINITY, clRed, 0, false, MarkerShape::Circle);
    control.UpdateCurvePage();
    // A marker with non-finite coordinates is placed at (-1000000, 1000000).
    EXPECT_EQ(control.GetBlockPos(0), QPoint(-1000000, 1000000));
}

TEST(LMyFFTDrawPhase, RangeRules)
{
    LMyFFTDrawPhase control;
    control.SetYAutoScale(true);
    // With no curves, auto-scale gives a range of -1 to 1.
    EXPECT_EQ(control.Settings().y.min, -1);
    EXPECT_EQ(control.Settings().y.max, 1);
    control.SetYAutoScale(false);

    control.SetYMin(4);
    // When min equals max, max becomes 5, one above 4. On a log axis, 5 and 5 give a max of 50,
    // ten times min, and logMax holds log10 of it.
    control.SetYMax(4);
    EXPECT_EQ(control.Settings().y.max, 5);
    control.SetYAxisFormat(TMyAxisFormat::Log);
    control.SetYMax(5);
    control.SetYMin(5);
    EXPECT_EQ(control.Settings().y.max, 50);
    EXPECT_DOUBLE_EQ(control.Settings().y.logMax, std::log10(50.0));

    LMyFFTDrawPhase negative;
    negative.SetYAutoScale(false);
    // Turning on a log axis with a max of -3 resets the range to 1 to 10.
    negative.SetYMax(-3);
    negative.SetYAxisFormat(TMyAxisFormat::Log);
    EXPECT_EQ(negative.Settings().y.min, 1);
    EXPECT_EQ(negative.Settings().y.max, 10);
}

TEST(LMyFFTDrawPhase, PropertyClamps)
{
    LMyFFTDrawPhase control;
    const struct {
        int value, pointSize;
    } sizes[] = {{0, 1}, {-4, 1}, {11, 10}, {5, 5}};
    for (const auto& c : sizes) {
        control.SetPointSize(c.value);
        EXPECT_EQ(control.Settings().pointSize, c.pointSize) << c.value;
    }
    control.SetNumHorzGrid(-1);
    EXPECT_EQ(control.Settings().numHorzGrid, 0);
    control.SetNumVertGrid(-1);
    EXPECT_EQ(control.Settings().numVertGrid, 0);
    control.SetVertTickLength(-3);
    EXPECT_EQ(control.Settings().vertTickLength, 0);
    control.SetVertTickLength(1000);
    EXPECT_EQ(control.Settings().vertTickLength, control.height());
}

TEST_F(ChannelPlot, ATooSmallControlKeepsItsPagePositions)
{
    const QPoint origin = control.PlotAreaOrigin();
    const int w = control.GetPlotWidth();
    // A control too short for its layout keeps its old origin and width. A height of 100 gives a
    // plot area again, still starting at y 10.
    control.resize(1070, 8);
    EXPECT_EQ(control.PlotAreaOrigin(), origin);
    EXPECT_EQ(control.GetPlotWidth(), w);
    control.resize(1070, 100);
    EXPECT_EQ(control.PlotAreaOrigin().y(), 10);
    EXPECT_LT(control.GetPlotHeight(), 100);
}

TEST_F(ChannelPlot, MarkerPositionsFollowTheLayout)
{
    control.DrawBlock(6, 2624.9, clRed, 1, false, MarkerShape::Circle);
    // A marker's position is its truncated ScreenX and ScreenY, and it is worked out again after a
    // resize.
    EXPECT_EQ(control.GetBlockPos(1), QPoint(TruncPixel(control.ScreenX(2624.9)), TruncPixel(control.ScreenY(6))));
    control.resize(600, 200);
    EXPECT_EQ(control.GetBlockPos(1), QPoint(TruncPixel(control.ScreenX(2624.9)), TruncPixel(control.ScreenY(6))));
    // A slot never drawn has black as its colour.
    EXPECT_EQ(control.Block(7).color, clBlack);
    control.DrawBlock(6, 2000, clRed, 50, false, MarkerShape::Circle);
    // Drawing at index 50 must leave slot 49 untouched.
    EXPECT_EQ(control.Block(49).x, 0);
}

TEST_F(ChannelPlot, MarkersAreDrawnInTheirColourUnlessHidden)
{
    control.DrawBlock(0, 2000, clAqua, 0, false, MarkerShape::Circle);
    // true hides this marker, so no magenta is drawn where its outline would be.
    control.DrawBlock(0, 3000, clFuchsia, 1, true, MarkerShape::Square);
    control.UpdateCurvePage();
    // On the outlines, three pixels left of the centres.
    const QPoint origin = control.PlotAreaOrigin();
    const int y = origin.y() + TruncPixel(control.ScreenY(0));
    EXPECT_EQ(control.Screen().pixelColor(origin.x() + TruncPixel(control.ScreenX(2000)) - 3, y), QColor(Qt::cyan));
    EXPECT_NE(control.Screen().pixelColor(origin.x() + TruncPixel(control.ScreenX(3000)) - 3, y), QColor(Qt::magenta));
}

// The band's translucent fill is laid once over each copy of the plot page: copying again does
// not darken it, and hiding the display removes it at the next copy.
TEST_F(ChannelPlot, BandFillDoesNotBuildUp)
{
    std::vector<double> band = Flat(0);
    for (int i = 1800; i < 2200; ++i)
        band[static_cast<std::size_t>(i)] = 12;
    // A band curve at 12 between grid points 1800 and 2200, shown as selected band 0.
    control.DrawParam(0, 12, 2000, 500, 1, clYellow);
    control.DrawCurveFill(0, band.data(), 4096);
    control.SetCurveDisplay(true);
    const QColor background = ScreenPixel(2000, 6);
    control.UpdateCurvePage();
    const QColor filled = ScreenPixel(2000, 6);
    EXPECT_NE(filled, background);
    // Copying five more times must not add the translucent layer again.
    for (int i = 0; i < 5; ++i)
        control.UpdateCurvePage();
    EXPECT_EQ(ScreenPixel(2000, 6), filled);
    control.SetCurveDisplay(false);
    control.UpdateCurvePage();
    EXPECT_EQ(ScreenPixel(2000, 6), background);
}

TEST_F(ChannelPlot, ParameterTextsOfOtherBandsOnlyWhenAsked)
{
    control.DrawBlock(-6, 2000, clRed, 0, false, MarkerShape::Circle);
    control.SetBlockParameter(0, 150, -6, 2, 1);
    // This area lies just above the marker, where band 0's parameter text is drawn.
    const QRect textArea(TruncPixel(control.ScreenX(2000)) - 20, TruncPixel(control.ScreenY(-6)) - 70, 50, 40);
    control.UpdateCurvePage();
    EXPECT_EQ(CountPixels(textArea, Qt::white), 0);
    control.SetParameterDisplay(true);
    control.UpdateCurvePage();
    EXPECT_GT(CountPixels(textArea, Qt::white), 10);
    // The selected band shows its own text instead.
    control.DrawParam(0, -6, 2000, 150, 2, clYellow);
    control.DrawAllPlots();
    control.UpdateCurvePage();
    EXPECT_EQ(CountPixels(textArea, Qt::white), 0);
}

TEST(LMyFFTDrawPhase, BandCurveHoldsOneGridOfPointsAtMost)
{
    LMyFFTDrawPhase control;
    const std::vector<double> values = Flat(2.5, 5000);
    // 5000 values are given, but the band curve keeps at most one grid of them, ending with 2.5.
    control.DrawCurveFill(0, values.data(), 5000);
    EXPECT_EQ(control.SelectedBandDisplay().curve.back(), 2.5);
    const std::vector<double> fewer = Flat(-1, 3);
    control.DrawCurveFill(0, fewer.data(), 3);
    // Three values overwrite only the first three points, so point 3 keeps 2.5. A negative count
    // changes nothing.
    control.DrawCurveFill(0, fewer.data(), -3);
    EXPECT_EQ(control.SelectedBandDisplay().curve[2], -1);
    EXPECT_EQ(control.SelectedBandDisplay().curve[3], 2.5);
}

TEST_F(ChannelPlot, FreeTextUntilEmptied)
{
    const QRect textArea(400, 80, 120, 40);
    control.DrawTextA(410, 90, 14, clRed, QString(), QStringLiteral("BYPASS"));
    control.UpdateCurvePage();
    EXPECT_GT(CountPixels(textArea, Qt::red), 10);
    // An empty text removes the earlier one at the next copy of the page.
    control.DrawTextA(410, 90, 14, clRed, QString(), QString());
    control.UpdateCurvePage();
    EXPECT_EQ(CountPixels(textArea, Qt::red), 0);
}

} // namespace
