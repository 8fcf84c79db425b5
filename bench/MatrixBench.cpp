// A crosspoint click on the matrix page, offscreen, until the block diagram has repainted with
// the route added or removed.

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
    auto* diagram = main.FindComponentAs<QWidget>("rzgFftMatrix");
    if (!crosspoint || !diagram) {
        state.SkipWithError("the matrix page has no crosspoint or diagram");
        return;
    }
    for (auto _ : state) {
        crosspoint->Click();
        diagram->repaint();
    }
}
BENCHMARK(CrosspointClickToRepaintedDiagram)->Unit(benchmark::kMillisecond);

} // namespace
