// Page switches that bring other channels' curves over a plot, offscreen, each until the plot
// on view has repainted: to input A's page with the seven other inputs changed and switched on,
// and to the Gain page with all sixteen switched on and changed. Reports the totals copied
// ("copies") and the responses computed ("curves") per switch.

#include "controls/FilterSection.h"
#include "controls/LMyFFTDrawPhase.h"
#include "pages/ChannelNames.h"
#include "pages/CurveOverlays.h"
#include "platform/LBitmapButton.h"
#include "platform/LLampButton.h"

#include "support/EditorStart.h"
#include "support/FakeHid.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Editor {
    ModalScript modals;
    FakeHidBackend hidBus;
    TfmMain main{NoDevices(), &hidBus};
};

// The page switch measured from a page without overlays, with the channels' totals marked as
// changed the way an edit marks them.
void SwitchToRepaintedPage(benchmark::State& state, const char* pageButton, const std::vector<QString>& toggles,
                           const std::vector<int>& changed, const std::vector<int>& repainted)
{
    Editor editor;
    TfmMain& main = editor.main;
    main.CreateDialogs();
    main.show();
    if (!AnswerStartUpScanWithDemo(editor.modals)) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    for (const QString& name : toggles)
        main.FindComponentAs<LLampButton>(name)->SetActive(true);
    auto* away = main.FindComponentAs<LBitmapButton>("rzbMenuMatrix");
    auto* page = main.FindComponentAs<LBitmapButton>(pageButton);

    const std::uint64_t copiesBefore = CopiedOverlayCount();
    const std::uint64_t curvesBefore = ComputedResponseCount();
    for (auto _ : state) {
        state.PauseTiming();
        away->Click();
        for (int channel : changed)
            main.MarkCurveDirty(channel);
        state.ResumeTiming();
        page->Click();
        for (int plot : repainted)
            main.PlotControlOf(plot).repaint();
    }
    const auto perSwitch = [&](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["copies"] = perSwitch(CopiedOverlayCount() - copiesBefore);
    state.counters["curves"] = perSwitch(ComputedResponseCount() - curvesBefore);
}

void ChannelPageWithSevenOverlays(benchmark::State& state)
{
    std::vector<QString> toggles;
    std::vector<int> changed;
    for (int channel = 1; channel < 8; ++channel) {
        toggles.push_back("vrbShow" + ChannelMark(channel) + "InA");
        changed.push_back(channel);
    }
    SwitchToRepaintedPage(state, "rzbMenuInA", toggles, changed, {0});
}
BENCHMARK(ChannelPageWithSevenOverlays)->Unit(benchmark::kMillisecond);

void GainPageWithSixteenCurves(benchmark::State& state)
{
    std::vector<QString> toggles;
    std::vector<int> changed;
    for (int channel = 0; channel < 16; ++channel) {
        toggles.push_back("vrbShow" + ChannelMark(channel) + "Gain");
        changed.push_back(channel);
    }
    SwitchToRepaintedPage(state, "rzbMenuGain", toggles, changed, {16, 17});
}
BENCHMARK(GainPageWithSixteenCurves)->Unit(benchmark::kMillisecond);

} // namespace
