// The whole-window refresh from the default model, offscreen, as start-up and every preset
// read-out run it, with the 4096-point responses each refresh computes ("curves") and the totals
// it copies over other plots ("copies").
#include "controls/FilterSection.h"
#include "mainwindow/TfmMain.h"
#include "pages/CurveOverlays.h"

#include <benchmark/benchmark.h>

namespace {

void RefreshFromDefaultModel(benchmark::State& state)
{
    LinkEnvironment environment;
    environment.serialPorts = QStringList{};
    TfmMain main(environment);
    main.show();
    const std::uint64_t curvesBefore = ComputedResponseCount();
    const std::uint64_t copiesBefore = CopiedOverlayCount();
    for (auto _ : state)
        main.RefreshFromUnit();
    const auto perRefresh = [&](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["curves"] = perRefresh(ComputedResponseCount() - curvesBefore);
    state.counters["copies"] = perRefresh(CopiedOverlayCount() - copiesBefore);
}
BENCHMARK(RefreshFromDefaultModel)->Unit(benchmark::kMillisecond);

// The same with every dialog created, so the refresh also loads the module and group dialogs.
// The dialogs are made without the link carriers, which would look for the machine's HID devices.
void RefreshWithEveryDialog(benchmark::State& state)
{
    LinkEnvironment environment;
    environment.serialPorts = QStringList{};
    TfmMain main(environment);
    main.Dialogs().Create(main);
    main.FindLevelDisplay();
    main.show();
    for (auto _ : state)
        main.RefreshFromUnit();
}
BENCHMARK(RefreshWithEveryDialog)->Unit(benchmark::kMillisecond);

} // namespace
