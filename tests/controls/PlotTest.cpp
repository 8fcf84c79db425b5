/*
 * Drives Plot against a mocked ResponseView, checking both what it computes and which view calls
 * it makes, in which order. Sections start flat. DrawTotal sums the first twelve sections into
 * TotalSection, folds the sum in phase mode, and draws it as curve 12. Marker and info calls pass
 * section data through to the view. Indexes outside the plot and a null view make no view calls.
 */
#include "controls/Plot.h"
#include "protocol/EditorConstants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ::testing::_;
using ::testing::ElementsAreArray;
using ::testing::InSequence;
using ::testing::NiceMock;

// Each override records its calls for EXPECT_CALL. The fixture wraps it in NiceMock, so calls a
// test does not expect pass without warnings.
class MockResponseView : public ResponseView {
public:
    MOCK_METHOD(bool, FFTDraw, (const double*, int, int, TColor, TMyPlotStyle), (override));
    MOCK_METHOD(bool, RemovePlot, (int), (override));
    MOCK_METHOD(void, DrawBlock, (double, double, TColor, int, bool, int), (override));
    MOCK_METHOD(void, SetBlockParameter, (int, double, double, double, int), (override));
    MOCK_METHOD(void, DrawParam, (int, double, double, float, double, TColor), (override));
    MOCK_METHOD(void, DrawCurveFill, (int, const double*, int), (override));
    MOCK_METHOD(void, SetCurveDisplay, (bool), (override));
};

struct PlotFixture : ::testing::Test {
    NiceMock<MockResponseView> view;
    // The plot holds the fixture's view, which is declared first so that it is built before the
    // plot.
    std::unique_ptr<Plot> plot = std::make_unique<Plot>(&view);
};

TEST_F(PlotFixture, StartsFlatInMagnitudeMode)
{
    EXPECT_FALSE(plot->GetPhaseMode());
    for (int s = 0; s < Plot::SectionCount; ++s) {
        const FilterSection& section = plot->Section(s);
        EXPECT_EQ(section.type, SectionType::HighShelf);
        EXPECT_EQ(section.freqHz, 1000);
        EXPECT_EQ(section.gainDb, 0);
        EXPECT_EQ(section.q, 0.4);
        EXPECT_EQ(section.damping, 0);
        for (double value : section.curve)
            ASSERT_EQ(value, 0.0);
    }
    // A flat plot must total to zero in both modes, including after a mode switch.
    for (const bool phase : {false, true}) {
        plot->SetPhaseMode(phase);
        plot->DrawTotal(0);
        for (double value : plot->Section(Plot::TotalSection).curve)
            ASSERT_EQ(value, 0.0);
    }
}

TEST_F(PlotFixture, TotalSumsTheFirstTwelveSectionsAndDrawsItAsCurveTwelve)
{
    // Every section gets s + 1 at point 100, but only sections 0 to 11 enter the total: 1 + ... +
    // 12 = 78.
    for (int s = 0; s < Plot::SectionCount; ++s)
        plot->Section(s).curve[100] = s + 1;
    EXPECT_CALL(view, FFTDraw(plot->Section(Plot::TotalSection).curve.data(), 4096, 12, clOlive, TMyPlotStyle::Line));
    plot->DrawTotal(2);
    EXPECT_EQ(plot->Section(Plot::TotalSection).curve[100], 78); // 1 + 2 + ... + 12
}

TEST_F(PlotFixture, PhaseSumsFoldIntoHalfATurnEitherWay)
{
    const struct {
        double sum, folded;
    } cases[] = {{40, 4}, {-50, -14}, {60, -12}, {-60, 12}, {18, 18}, {-18, -18}, {18.5, -17.5}, {100, 28}, {5, 5}};
    plot->SetPhaseMode(true);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        plot->Section(0).curve[i] = cases[i].sum - 1;
        plot->Section(11).curve[i] = 1;
    }
    plot->DrawTotal(0);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(plot->Section(Plot::TotalSection).curve[i], cases[i].folded) << cases[i].sum;
}

TEST_F(PlotFixture, TotalFoldsOnlyInPhaseMode)
{
    // In magnitude mode 30 + 10 stays 40, while in phase mode the same sum folds to 4.
    plot->Section(0).curve[7] = 30;
    plot->Section(11).curve[7] = 10;
    plot->DrawTotal(0);
    EXPECT_EQ(plot->Section(Plot::TotalSection).curve[7], 40);
    plot->SetPhaseMode(true);
    plot->DrawTotal(0);
    EXPECT_EQ(plot->Section(Plot::TotalSection).curve[7], 4);
}

TEST_F(PlotFixture, PhaseModeChangesNoCurveUntilSectionsAreSetAgain)
{
    // SetPhaseMode flags every section, but a curve only turns into phase when Set recomputes it.
    // Point 2625 is 1000 Hz, where the peak is +6 dB and its phase is near 0.
    plot->Section(0).Set(6, 1000, 1, SectionType::Peak);
    plot->SetPhaseMode(true);
    EXPECT_TRUE(plot->Section(26).phaseMode);
    EXPECT_NEAR(plot->Section(0).curve[2625], 6.0, 0.001);
    plot->Section(0).Set(6, 1000, 1, SectionType::Peak);
    EXPECT_NEAR(plot->Section(0).curve[2625], 0.0, 0.05);
}

TEST(Plot, CurveColoursByChannelWithADefinedEffectBusColour)
{
    // Index 18 and negative indexes both get the effect bus colour.
    EXPECT_EQ(CurveColorOf(0), clMaroon);
    EXPECT_EQ(CurveColorOf(6), 0xA56E3Au);
    EXPECT_EQ(CurveColorOf(15), clCream);
    EXPECT_EQ(CurveColorOf(18), EffectBusCurveColor);
    EXPECT_EQ(CurveColorOf(-1), EffectBusCurveColor);
}

TEST_F(PlotFixture, BandMarkerTakesHeightFromArgumentAndParametersFromSection)
{
    // The marker height comes from the argument (2.0), and x is 1000 Hz on the 4096 px log axis.
    // Frequency, gain, Q and type follow from the section, in that order.
    plot->Section(3).Set(-4.5, 1000, 2.5, SectionType::LowShelf);
    InSequence order;
    EXPECT_CALL(view, DrawBlock(2.0, testing::DoubleNear(2624.9, 0.05), clAqua, 3, false, MarkerShape::Circle));
    EXPECT_CALL(view, SetBlockParameter(3, 1000.0, -4.5, 2.5, SectionType::LowShelf));
    plot->DrawBandMarker(3, 2.0f, MarkerShape::Circle);
}

TEST_F(PlotFixture, BandInfoShowsTextFillAndDisplayInOrder)
{
    plot->Section(0).Set(6, 500, 1, SectionType::Peak);
    {
        InSequence order;
        // 500 Hz lands at 4096 x log10(500) / log10(48000) = 2361.5. Text, fill from section 0's
        // curve, and display follow in that order.
        EXPECT_CALL(view, DrawParam(0, 6.0, testing::DoubleNear(2361.5, 0.1), 500.0f, 1.5, clYellow));
        EXPECT_CALL(view, DrawCurveFill(0, plot->Section(0).curve.data(), 4096));
        EXPECT_CALL(view, SetCurveDisplay(true));
    }
    plot->ShowBandInfo(0, -1, 6.0f, 1.5f, true);
}

TEST_F(PlotFixture, HidingBandInfoOnlyHidesTheDisplay)
{
    // When hidden, only the display switch is called, with no text or fill.
    EXPECT_CALL(view, SetCurveDisplay(false));
    EXPECT_CALL(view, DrawParam(_, _, _, _, _, _)).Times(0);
    EXPECT_CALL(view, DrawCurveFill(_, _, _)).Times(0);
    plot->ShowBandInfo(0, 2, 0, 1, false);
}

TEST_F(PlotFixture, ShowAndHideCurveUseTheSectionIndexAsId)
{
    // The section index (18) becomes the view's curve id for both drawing and removal.
    plot->Section(18).curve[0] = -3;
    EXPECT_CALL(view, FFTDraw(plot->Section(18).curve.data(), 4096, 18, clRed, TMyPlotStyle::Line));
    plot->ShowCurve(18, clRed);
    EXPECT_CALL(view, RemovePlot(18));
    plot->HideCurve(18);
}

TEST_F(PlotFixture, SectionIndexesOutsideThePlotDoNothing)
{
    // 27 is past the last section, and -1 is before the first, so none of these make a view call.
    EXPECT_CALL(view, FFTDraw(_, _, _, _, _)).Times(0);
    EXPECT_CALL(view, DrawBlock(_, _, _, _, _, _)).Times(0);
    EXPECT_CALL(view, DrawParam(_, _, _, _, _, _)).Times(0);
    plot->ShowCurve(27, clRed);
    plot->DrawBandMarker(-1, 0, MarkerShape::Circle);
    plot->DrawBandMarker(27, 0, MarkerShape::Circle);
    plot->ShowBandInfo(0, 27, 0, 1, true);
}

TEST(Plot, WorksWithoutAControl)
{
    // With a null view, nothing is drawn, but sections and the total are still computed: 6 dB at
    // 1000 Hz.
    Plot plot(nullptr);
    plot.Section(0).Set(6, 1000, 1, SectionType::Peak);
    plot.DrawTotal(0);
    plot.DrawBandMarker(0, 6, MarkerShape::Circle);
    plot.ShowBandInfo(0, 0, 6, 1, true);
    EXPECT_NEAR(plot.Section(Plot::TotalSection).curve[2625], 6.0, 0.001);
}

} // namespace
