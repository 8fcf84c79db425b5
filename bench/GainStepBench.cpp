// A gain step on the Gain page's strip of input A while all eight inputs are linked, offscreen:
// a key on the strip's fader until the page has repainted with every member's strip following.

#include "platform/LBitmapButton.h"
#include "platform/LSlider.h"

#include "DemoEditor.h"
#include "support/LinkedGroup.h"
#include "support/WidgetEvents.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint16_t AllInputs = 0xFF;

void StripGainStepOnAnEightInputGroup(benchmark::State& state)
{
    DemoEditor demo;
    TfmMain& main = demo.main;
    if (!demo.started) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    LinkGroupQuietly(main, 0, AllInputs);
    auto* slider = main.FindComponentAs<LSlider>("isGainBackupInA");
    auto* page = main.FindComponentAs<QWidget>("rzgParamGain");
    if (!slider || !page) {
        state.SkipWithError("the Gain page has no strip for input A");
        return;
    }
    bool up = false;
    for (auto _ : state) {
        up = !up;
        KeyPress(*slider, up ? Qt::Key_Up : Qt::Key_Down);
        page->repaint();
    }
    if (main.FindComponentAs<LSlider>("isGainBackupInH")->GetPosition() != slider->GetPosition())
        state.SkipWithError("input H's strip did not follow");
}
BENCHMARK(StripGainStepOnAnEightInputGroup)->Unit(benchmark::kMillisecond);

} // namespace
