// Page switches that bring other channels' curves over a plot, offscreen, each until the plot
// on view has repainted: to input A's page with the seven other inputs changed and switched on
// (and, for comparison, with none), and to the Gain page with all sixteen switched on and changed. Reports the totals copied
// ("copies") and the responses computed ("curves") per switch.

#include "controls/FilterSection.h"
#include "controls/LMyFFTDrawPhase.h"
#include "pages/CurveOverlays.h"
#include "pages/OverlayRules.h"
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

// One overlay: the plot and the channel whose total it shows there.
struct Overlay {
    int plot;
    int channel;
};

// The page switch measured from a page without overlays, every overlay switched on and its
// channel's total marked as changed the way an edit marks it.
void SwitchToRepaintedPage(benchmark::State& state, const char* pageButton, const std::vector<Overlay>& overlays,
                           const std::vector<int>& repainted)
{
    Editor editor;
    TfmMain& main = editor.main;
    main.CreateDialogs();
    main.show();
    if (!AnswerStartUpScanWithDemo(editor.modals)) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    for (const Overlay& overlay : overlays)
        main.FindComponentAs<LLampButton>(OverlayToggleName(overlay.plot, overlay.channel))->SetActive(true);
    auto* away = main.FindComponentAs<LBitmapButton>("rzbMenuMatrix");
    auto* page = main.FindComponentAs<LBitmapButton>(pageButton);
    // The first visit takes the copies the start-up refresh left waiting.
    page->Click();

    const std::uint64_t copiesBefore = CopiedOverlayCount();
    const std::uint64_t curvesBefore = ComputedResponseCount();
    for (auto _ : state) {
        state.PauseTiming();
        away->Click();
        for (const Overlay& overlay : overlays)
            main.MarkCurveDirty(overlay.channel);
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
    constexpr int InputA = 0;
    std::vector<Overlay> overlays;
    for (int channel : OverlaidChannels(InputA))
        overlays.push_back({InputA, channel});
    SwitchToRepaintedPage(state, "rzbMenuInA", overlays, {InputA});
}
BENCHMARK(ChannelPageWithSevenOverlays)->Unit(benchmark::kMillisecond);

// The same switch with nothing to copy or draw: what the overlays add is the difference.
void ChannelPageWithoutOverlays(benchmark::State& state)
{
    SwitchToRepaintedPage(state, "rzbMenuInA", {}, {0});
}
BENCHMARK(ChannelPageWithoutOverlays)->Unit(benchmark::kMillisecond);

void GainPageWithSixteenCurves(benchmark::State& state)
{
    std::vector<Overlay> overlays;
    for (int plot : {OverlayPlot::InputOverview, OverlayPlot::OutputOverview})
        for (int channel : OverlaidChannels(plot))
            overlays.push_back({plot, channel});
    SwitchToRepaintedPage(state, "rzbMenuGain", overlays, {OverlayPlot::InputOverview, OverlayPlot::OutputOverview});
}
BENCHMARK(GainPageWithSixteenCurves)->Unit(benchmark::kMillisecond);

} // namespace
