// A full redraw of a channel-sized response plot (1070 x 255) carrying nine curves, with band
// markers and the selected band's fill, up to the copy onto the control.
#include "controls/LMyFFTDrawPhase.h"
#include "controls/Plot.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void FullRedraw(benchmark::State& state)
{
    LMyFFTDrawPhase control;
    control.resize(1070, 255);
    control.SetXAutoScale(false);
    control.SetYAutoScale(false);
    control.SetXMin(966);
    control.SetXMax(3840);
    control.SetSampleRate(TSampleRate::n96000);
    control.show();

    Plot plot(&control);
    for (int curve = 0; curve < 9; ++curve) {
        plot.Section(18 + curve).Set(2.0 * (curve % 5) - 4, 60.0 * std::pow(2.0, curve), 0.7, SectionType::Peak);
        plot.ShowCurve(18 + curve, CurveColorOf(curve));
    }
    for (int band = 0; band < 5; ++band) {
        plot.Section(band).Set(band - 2.0, 200.0 * (band + 1), 1, SectionType::Peak);
        plot.DrawBandMarker(band, static_cast<float>(band - 2.0), MarkerShape::Circle);
    }
    plot.ShowBandInfo(0, 2, 0, 1, true);
    control.SetParameterDisplay(true);

    for (auto _ : state) {
        // Redraw ends with the plot page's copy onto the control, as when the plot is shown.
        control.Redraw();
        benchmark::DoNotOptimize(control.Screen().constBits());
    }
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

} // namespace
