/*
 * Checks the plot's axis arithmetic, grid and label generation, and layout against fixed numbers.
 * The axis tests go from value to pixel and back, the grid and label tests build on those
 * mappings, and the layout tests start from one main-window input and change a field at a time.
 * LogAxis runs RepairRange before returning, so every log axis used here already has logMin and
 * logMax filled in, as RangeRepair checks.
 */
#include "controls/PlotAxisMath.h"
#include "controls/PlotLayout.h"
#include "controls/PlotScale.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

namespace {

// The x and y formats differ only in their second field, and each label test uses the one for its
// own axis.
const LabelFormat XLabels{FloatFormat::General, 4, 4};
const LabelFormat YLabels{FloatFormat::General, 5, 4};

// Keeps the label texts in their original order, so that a whole label list can be compared with
// one QStringList literal.
QStringList Texts(const std::vector<ValueLabel>& labels)
{
    QStringList texts;
    for (const ValueLabel& label : labels)
        texts << label.text;
    return texts;
}

// RepairRange fills logMin and logMax from the bounds, and the log mappings below depend on them,
// so a log axis must be repaired before use.
AxisRange LogAxis(double min, double max)
{
    AxisRange axis{min, max, TMyAxisFormat::Log};
    RepairRange(axis, 0.1);
    return axis;
}

TEST(PlotAxisMath, LinearMappingAndItsInverse)
{
    // Worked example: 2624.9 lies (2624.9 - 966) / (3840 - 966) = 0.5772 of the way along, and
    // 0.5772 x 1016 = 586.44 px; on -18..18, the value 0 lands halfway down 225 px, at 112.5.
    const AxisRange x{966, 3840};
    EXPECT_DOUBLE_EQ(AxisOffset(x, 966, 1016), 0);
    EXPECT_DOUBLE_EQ(AxisOffset(x, 3840, 1016), 1016);
    EXPECT_NEAR(AxisOffset(x, 2624.9, 1016), 586.44, 0.01);
    EXPECT_NEAR(AxisValue(x, AxisOffset(x, 2624.9, 1016), 1016), 2624.9, 1e-9);
    const AxisRange y{-18, 18};
    EXPECT_DOUBLE_EQ(AxisOffset(y, 0, 225), 112.5);
}

TEST(PlotAxisMath, LogMappingPlacesNonPositiveValuesAtATenthOfTheMinimum)
{
    // On 10..1000 over 200 px, 100 is one decade of two and maps to 100 px. Zero is placed at a
    // tenth of the minimum, which is 1, one decade below the axis, so it maps to -100. A negative
    // value maps the same way.
    const AxisRange axis = LogAxis(10, 1000);
    EXPECT_DOUBLE_EQ(AxisOffset(axis, 100, 200), 100);
    EXPECT_DOUBLE_EQ(AxisOffset(axis, 0, 200), -100);
    EXPECT_DOUBLE_EQ(AxisOffset(axis, -5, 200), AxisOffset(axis, 1, 200));
    EXPECT_NEAR(AxisValue(axis, 100, 200), 100, 1e-9);
}

TEST(PlotAxisMath, RangeRepair)
{
    // Each row gives an input range, the factor passed to RepairRange and the bounds expected
    // afterwards. For example, a zero log minimum becomes the maximum times the factor: 100 x 0.1
    // = 10.
    const struct {
        const char* what;
        AxisRange in;
        double logMinFactor;
        double min, max;
    } cases[] = {
        {"equal linear bounds widen by one", {5, 5}, 0.1, 5, 6},
        {"equal log bounds widen by a decade", {5, 5, TMyAxisFormat::Log}, 0.1, 5, 50},
        {"non-positive log maximum", {-4, -2, TMyAxisFormat::Log}, 0.01, 0.1, 10},
        {"non-positive log minimum", {0, 100, TMyAxisFormat::Log}, 0.1, 10, 100},
        {"equal zero log bounds", {0, 0, TMyAxisFormat::Log}, 0.1, 1, 10},
    };
    for (const auto& c : cases) {
        AxisRange axis = c.in;
        RepairRange(axis, c.logMinFactor);
        EXPECT_DOUBLE_EQ(axis.min, c.min) << c.what;
        EXPECT_DOUBLE_EQ(axis.max, c.max) << c.what;
        // Only log-format rows carry log bounds worth checking.
        if (axis.format == TMyAxisFormat::Log) {
            // The log bounds follow the widened range.
            EXPECT_DOUBLE_EQ(axis.logMin, std::log10(c.min)) << c.what;
            EXPECT_DOUBLE_EQ(axis.logMax, std::log10(c.max)) << c.what;
        }
    }
}

TEST(PlotAxisMath, SwitchingToLog)
{
    // A range with no positive value becomes 1..10. A range starting at zero keeps its maximum and
    // takes a tenth of it as the minimum: 18 / 10 = 1.8.
    AxisRange negative{-18, -3};
    SetAxisFormat(negative, TMyAxisFormat::Log);
    EXPECT_EQ(negative.min, 1);
    EXPECT_EQ(negative.max, 10);
    AxisRange fromZero{0, 18};
    SetAxisFormat(fromZero, TMyAxisFormat::Log);
    EXPECT_DOUBLE_EQ(fromZero.min, 1.8);
    EXPECT_DOUBLE_EQ(fromZero.logMax, std::log10(18.0));
}

TEST(PlotAxisMath, PixelsAreSafeToTruncate)
{
    // Finite values are truncated toward zero. Infinite or huge values are clamped to ±1000000,
    // and NaN goes to the positive limit.
    EXPECT_EQ(TruncPixel(12.9), 12);
    EXPECT_EQ(TruncPixel(-12.9), -12);
    EXPECT_EQ(TruncPixel(INFINITY), 1000000);
    EXPECT_EQ(TruncPixel(-INFINITY), -1000000);
    EXPECT_EQ(TruncPixel(NAN), 1000000);
    EXPECT_EQ(TruncPixel(1e300), 1000000);
}

TEST(PlotScale, LinearGrid)
{
    // The count lines split -18..18 into count + 1 equal steps and leave out both ends: 36 / 12 =
    // 3, 36 / 8 = 4.5, 36 / 2 = 18.
    const AxisRange y{-18, 18};
    const struct {
        int count;
        double step;
    } cases[] = {{11, 3}, {7, 4.5}, {1, 18}};
    for (const auto& c : cases) {
        const std::vector<double> values = GridValues(y, c.count);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(c.count));
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_DOUBLE_EQ(values[k], -18 + (k + 1.0) * c.step) << c.count;
    }
    EXPECT_TRUE(GridValues(y, 0).empty());
}

TEST(PlotScale, LogGridHasDecadesAndInnerLines)
{
    // With one inner line per decade, each decade gets its midpoint: (10 + 100) / 2 = 55 and (100
    // + 1000) / 2 = 550.
    const std::vector<double> values = GridValues(LogAxis(20, 1000), 1);
    EXPECT_EQ(values, (std::vector<double>{10, 55, 100, 550}));
    // A NaN minimum must still give a bounded list.
    EXPECT_TRUE(GridValues(LogAxis(NAN, 10), 3).size() <= 4 * 400u);
}

TEST(PlotScale, FrequencyGridFromTenHertzWithDecadesMarked)
{
    const std::vector<FrequencyLine> lines = FrequencyGridLines(4096, 48000);
    ASSERT_EQ(lines.size(), 140u);
    EXPECT_NEAR(lines[0].x, 4096 * 1 / std::log10(48000.0), 1e-9);
    EXPECT_TRUE(lines[0].decade);
    EXPECT_FALSE(lines[1].decade);
    EXPECT_NEAR(lines[9].x, lines[10].x, 1e-9); // 100 Hz twice: the decade line comes second
    EXPECT_TRUE(lines[10].decade);
    EXPECT_NEAR(lines[20].x, 2624.9, 0.05);
}

TEST(PlotScale, FrequencyLabelsByWidth)
{
    // At 800 px the ten labels come out in two passes: the first five, then the fillers in
    // between. One pixel less keeps only four labels, the last of them at 10 kHz.
    const QStringList wide = {"20Hz", "100Hz", "1KHz", "10KHz", "20KHz", "50Hz", "200Hz", "500Hz", "2KHz", "5KHz"};
    QStringList texts;
    for (const FrequencyLabel& label : FrequencyLabels(800, XLabels))
        texts << label.text;
    EXPECT_EQ(texts, wide);
    EXPECT_EQ(FrequencyLabels(799, XLabels).size(), 4u);
    EXPECT_EQ(FrequencyLabels(799, XLabels)[3].hz, 10000);
}

TEST(PlotScale, ValueLabels)
{
    const AxisRange y{-18, 18};
    // The top and bottom ends come first, then every second grid line. The 11 lines, spaced 3
    // apart, give labels at -12, -6, 0, +6 and +12. The scale multiplies values: 10 x 4.5 x 2 =
    // 90. With no grid lines, only the ends are labelled, and a zero at the top end still carries
    // a plus sign.
    EXPECT_EQ(Texts(ValueLabels(y, 11, 1, "dB", YLabels)),
              QStringList({"+18dB", "-18dB", "-12dB", "-6dB", "0dB", "+6dB", "+12dB"}));
    EXPECT_EQ(Texts(ValueLabels(y, 7, 10, "", YLabels)), QStringList({"+180", "-180", "-90", "0", "+90"}));
    EXPECT_EQ(Texts(ValueLabels(y, 0, 1, "dB", YLabels)), QStringList({"+18dB", "-18dB"}));
    EXPECT_EQ(Texts(ValueLabels(AxisRange{-24, 0}, 1, 1, "dB", YLabels)), QStringList({"+0dB", "-24dB"}));
    EXPECT_EQ(Texts(ValueLabels(LogAxis(1, 1000), 3, 1, "", YLabels)), QStringList({"10", "100"}));

    const std::vector<ValueLabel> labels = ValueLabels(y, 11, 1, "dB", YLabels);
    // The top end hangs below its position, the bottom end sits above it, and inner labels are
    // centred on their line.
    EXPECT_EQ(labels[0].anchor, ValueLabel::Anchor::Top);
    EXPECT_EQ(labels[1].anchor, ValueLabel::Anchor::Bottom);
    EXPECT_EQ(labels[4].anchor, ValueLabel::Anchor::Centre);
    EXPECT_DOUBLE_EQ(labels[4].value, 0);
}

TEST(PlotScale, ValueLabelProbesSpanTheExponents)
{
    // There is one probe per exponent from -100 to +100, which gives 201 in all. Index 100 is
    // exponent zero, written without an exponent.
    const std::vector<QString> probes = ValueLabelProbes(LabelFormat{FloatFormat::General, 5, 4});
    ASSERT_EQ(probes.size(), 201u);
    EXPECT_EQ(probes.front(), "3.1416E-0100");
    EXPECT_EQ(probes[100], "3.1416");
    EXPECT_EQ(probes.back(), "3.1416E+0100");
}

// These are the main window's plot size and label and title extents. The tests below copy them and
// change one field at a time.
PlotLayoutInput MainWindowPlot()
{
    PlotLayoutInput in;
    in.width = 1070;
    in.height = 255;
    in.xLabelHeight = 16;
    in.xTitleHeight = 16;
    in.yLabelWidth = 68;
    in.yTitleWidth = 14;
    in.yTitleHeight = 16;
    in.plotTitleHeight = 16;
    return in;
}

TEST(PlotLayout, MainWindowPlotLeavesRoomForLabels)
{
    // The plot area keeps a 10 px top and right margin. The x labels take 1.2 x 16 = 19.2 px,
    // truncated so that the area ends at 235.
    const std::optional<PlotLayout> layout = LayOutPlot(MainWindowPlot());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->plotArea, QRect(42, 10, 1018, 225)); // bottom: 255 - 1.2 x 16
    EXPECT_EQ(layout->xLabels, QRect(42, 235, 1018, 20));
    EXPECT_EQ(layout->yLabels, QRect(0, 10, 42, 245));
    EXPECT_EQ(layout->rightMargin, QRect(1060, 0, 10, 255));
    EXPECT_EQ(layout->plotTitle, QRect(0, 0, 1060, 10));
}

TEST(PlotLayout, TitlesTakeTheirSpace)
{
    PlotLayoutInput in = MainWindowPlot();
    // With titles shown, the y title column is 74 - 42 = 32 px wide, and the x title band runs
    // from the plot's bottom at 203 to 255.
    in.showXTitle = in.showYTitle = in.showPlotTitle = true;
    const std::optional<PlotLayout> layout = LayOutPlot(in);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->plotArea, QRect(74, 32, 986, 171));
    EXPECT_EQ(layout->xTitle, QRect(74, 223, 986, 32));
    EXPECT_EQ(layout->yTitle, QRect(0, 32, 32, 223));
    EXPECT_EQ(layout->yTitleText, QRect(0, 0, 14, 16));
}

// The coordinate box hangs 5 px from the right edge, 4 px below the plot area's top, and follows
// that top when a title moves it.
TEST(PlotLayout, CoordinateBoxSitsAtTheTopRightOfThePlotArea)
{
    PlotLayoutInput in = MainWindowPlot();
    // The coordinate box stays empty unless showCoordinates is set.
    EXPECT_TRUE(LayOutPlot(in)->coordinates.isEmpty());
    in.showCoordinates = true;
    in.coordinateWidth = 90;
    in.coordinateTextHeight = 13;
    EXPECT_EQ(LayOutPlot(in)->coordinates, QRect(975, 14, 90, 34)); // 2 x 13 + 10, less 2
    in.showPlotTitle = true;
    EXPECT_EQ(LayOutPlot(in)->coordinates.top(), 36);
}

TEST(PlotLayout, TooShortSwitchesOffTitlesAndLabels)
{
    PlotLayoutInput in = MainWindowPlot();
    // At 40 px high, the x labels and both titles are dropped so that a 30 px plot area fits under
    // the top margin. The y labels stay.
    in.height = 40;
    in.showPlotTitle = in.showXTitle = true;
    const std::optional<PlotLayout> layout = LayOutPlot(in);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->showXLabel);
    EXPECT_FALSE(layout->showXTitle);
    EXPECT_FALSE(layout->showPlotTitle);
    EXPECT_TRUE(layout->showYLabel);
    EXPECT_EQ(layout->plotArea, QRect(42, 10, 1018, 30));
}

TEST(PlotLayout, TooNarrowSwitchesOffValueLabels)
{
    PlotLayoutInput in = MainWindowPlot();
    // At 40 px wide, the y labels are dropped. The layout still succeeds, even though the plot
    // area's left edge goes negative.
    in.width = 40;
    const std::optional<PlotLayout> layout = LayOutPlot(in);
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->showYLabel);
    EXPECT_EQ(layout->plotArea.left(), -30);
}

TEST(PlotLayout, TooSmallForEvenTheBarePlotAreaEnds)
{
    // Each of these sizes leaves no room for the plot area, and LayOutPlot then returns an empty
    // optional.
    for (const QSize size : {QSize(1070, 5), QSize(1070, 10), QSize(-30, 255), QSize(0, 0)}) {
        PlotLayoutInput in = MainWindowPlot();
        in.width = size.width();
        in.height = size.height();
        EXPECT_FALSE(LayOutPlot(in)) << size.width() << "x" << size.height();
    }
}

} // namespace
