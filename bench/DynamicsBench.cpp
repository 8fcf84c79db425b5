// A compressor threshold drag step on the compressor page, offscreen, until the transfer plot
// has repainted: the thumb is held and moved one pixel up or down, so the fader's change handler
// shows the value, redraws the curve, stores, sends (offline: queued nowhere) and propagates.

#include "platform/LBitmapButton.h"
#include "platform/LSlider.h"
#include "platform/LXYPlot.h"

#include "DemoEditor.h"
#include "support/WidgetEvents.h"

#include <benchmark/benchmark.h>

namespace {

void CompressorThresholdDragStep(benchmark::State& state)
{
    DemoEditor demo;
    if (!demo.started) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    TfmMain& main = demo.main;
    main.FindComponentAs<LBitmapButton>("rzbMenuComp")->Click();
    auto* slider = main.FindComponentAs<LSlider>("isCompThresholdOut5");
    auto* plot = main.FindComponentAs<LXYPlot>("ipComp");
    if (!slider || !plot) {
        state.SkipWithError("the compressor page has no threshold fader or plot");
        return;
    }
    slider->SetPosition(-60);
    main.SelectCompChannel(12);
    // The thumb's centre: the position's share of the travel, the maximum at the top.
    const double share = (slider->GetMax() - slider->GetPosition()) / double(slider->GetMax() - slider->GetMin());
    const double travel = slider->height() - LSlider::ThumbLength;
    const QPointF thumb(slider->width() / 2.0, LSlider::ThumbLength / 2.0 + share * travel);
    SendMouse(*slider, QEvent::MouseButtonPress, thumb, Qt::LeftButton, Qt::LeftButton);
    bool up = false;
    for (auto _ : state) {
        up = !up;
        SendMouse(*slider, QEvent::MouseMove, thumb + QPointF(0, up ? -1 : 0), Qt::LeftButton, Qt::LeftButton);
        plot->repaint();
    }
    SendMouse(*slider, QEvent::MouseButtonRelease, thumb, Qt::LeftButton, Qt::NoButton);
    state.counters["position"] = slider->GetPosition();
}
BENCHMARK(CompressorThresholdDragStep)->Unit(benchmark::kMillisecond);

} // namespace
