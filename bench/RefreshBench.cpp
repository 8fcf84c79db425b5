// The whole-window refresh, as start-up and every preset read-out run it, with the 4096-point
// responses each refresh computes ("curves") and the totals it copies over other plots
// ("copies"): from the factory unit, whose flat bands cost nothing to draw, and from the
// realistic units of two rooms in turn, with every dialog created as the program creates them.
// The dialogs are made without the link carriers, which would look for the machine's HID devices.
#include "controls/FilterSection.h"
#include "mainwindow/TfmMain.h"
#include "pages/CurveOverlays.h"

#include "simulator/RealisticUnit.h"
#include "support/SimulatedUnit.h"

#include <benchmark/benchmark.h>

namespace {

void RefreshFromUnit(benchmark::State& state, bool realistic)
{
    LinkEnvironment environment;
    environment.serialPorts = QStringList{};
    TfmMain main(environment);
    main.Dialogs().Create(main);
    main.FindLevelDisplay();
    main.show();
    const std::uint64_t curvesBefore = ComputedResponseCount();
    const std::uint64_t copiesBefore = CopiedOverlayCount();
    int room = 0;
    for (auto _ : state) {
        // Two rooms in turn, so that every refresh brings new curves, as after a read-out.
        if (realistic) {
            state.PauseTiming();
            LoadUnitImage(main.UnitControl(), zpt550sim::RealisticUnitImage(room ^= 1));
            state.ResumeTiming();
        }
        main.RefreshFromUnit();
    }
    const auto perRefresh = [&](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(state.iterations());
    };
    state.counters["curves"] = perRefresh(ComputedResponseCount() - curvesBefore);
    state.counters["copies"] = perRefresh(CopiedOverlayCount() - copiesBefore);
}
BENCHMARK_CAPTURE(RefreshFromUnit, factory, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RefreshFromUnit, realistic, true)->Unit(benchmark::kMillisecond);

} // namespace
