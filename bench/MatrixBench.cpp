// A crosspoint click on the matrix page, offscreen, until the block diagram has repainted with
// the route added or removed: range 0 repaints the route area (what the click redraws), range 1
// the whole diagram with its panels and stages (as when the page is painted anew).

#include "platform/LBitmapButton.h"

#include "DemoEditor.h"

#include <benchmark/benchmark.h>

namespace {

void CrosspointClickToRepaintedDiagram(benchmark::State& state)
{
    DemoEditor demo;
    if (!demo.started) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    TfmMain& main = demo.main;
    main.FindComponentAs<LBitmapButton>("rzbMenuMatrix")->Click();
    auto* crosspoint = main.FindComponentAs<LBitmapButton>("rzbEffMatrixOut3");
    auto* repainted = main.FindComponentAs<QWidget>(state.range(0) == 0 ? "pbMatrix" : "rzgFftMatrix");
    if (!crosspoint || !repainted) {
        state.SkipWithError("the matrix page has no crosspoint or diagram");
        return;
    }
    for (auto _ : state) {
        crosspoint->Click();
        repainted->repaint();
    }
}
BENCHMARK(CrosspointClickToRepaintedDiagram)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
