#include "ChannelPlotSetup.h"
#include "controls/CutFilterStages.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/Plot.h"
#include "protocol/EditorConstants.h"
#include "support/Artifacts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace {

// A channel plot as the main window sets it up, with a realistic channel on it: a low cut, a
// high cut, five EQ bands, the second selected, and the total of another channel as an overlay.
TEST(ResponsePlotScreenshot, ChannelPlotWithTwoCurvesMarkersAndFill)
{
    LMyFFTDrawPhase control;
    SetUpAsChannelPlot(control);
    control.show();

    Plot plot(&control);
    const struct {
        double gain, hz, q;
        int bandType;
    } bands[] = {{-4.5, 120, 1.4, 0}, {6.0, 800, 1.0, 0}, {3.0, 3000, 0.71, 2}, {-8.0, 6300, 4.0, 0}, {2.0, 60, 0.71, 1}};
    for (int b = 0; b < 5; ++b) {
        const auto& band = bands[b];
        plot.Section(b).Set(band.gain, band.hz, band.q, EditorConstants::EqTypeToSection[static_cast<std::size_t>(band.bandType)]);
        plot.DrawBandMarker(b, static_cast<float>(band.gain), MarkerShape::Circle);
    }
    const auto cut = [&plot](int section, int code, bool highPass, double hz) {
        std::array<double, ResponseGrid::Points> sum{};
        for (const CutStage& stage : CutFilterStages(code, highPass)) {
            plot.Section(13).SetStage(0, hz, 0.05, stage.sectionType, stage.damping, stage.freqScale);
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += plot.Section(13).curve[i];
        }
        plot.Section(section).freqHz = hz;
        plot.Section(section).curve = sum;
    };
    cut(Plot::LowCutSection, 18, true, 40);
    cut(Plot::HighCutSection, 12, false, 16000);
    plot.DrawBandMarker(Plot::LowCutSection, 0, MarkerShape::HighPassBox);
    plot.DrawBandMarker(Plot::HighCutSection, 0, MarkerShape::LowPassBox);

    plot.Section(19).Set(-6, 2000, 0.5, SectionType::LowShelf);
    plot.ShowCurve(19, EditorConstants::CurveColors[1]);
    plot.DrawTotal(0);
    plot.ShowBandInfo(0, 1, 6.0f, 1.0f, true);
    control.SetParameterDisplay(true);
    control.UpdateCurvePage();

    const QImage shot = control.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1070, 255));
    EXPECT_TRUE(shot.save(ArtifactPath(QStringLiteral("response-plot.png"))));
}

// The plot's own navigation on a plot alone: the coordinate box at the top right and a rubber
// band being drawn.
TEST(ResponsePlotScreenshot, CoordinateBoxAndRubberBand)
{
    LMyFFTDrawPhase control;
    SetUpAsChannelPlot(control);
    control.show();
    Plot plot(&control);
    plot.Section(0).Set(6.0, 1000, 1.0, SectionType::Peak);
    plot.DrawTotal(0);
    control.UpdateCurvePage();
    const QPoint origin = control.PlotAreaOrigin();
    control.MouseDown1(Qt::LeftButton, Qt::ControlModifier, origin + QPoint(300, 40));
    control.MouseMove1(Qt::ControlModifier, origin + QPoint(620, 170));

    EXPECT_TRUE(control.grab().toImage().save(ArtifactPath(QStringLiteral("response-plot-navigation.png"))));
}

} // namespace
