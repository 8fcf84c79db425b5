// The whole-window refresh from the default model, offscreen, as start-up and every preset
// read-out run it, with the 4096-point responses each refresh computes ("curves").
#include "controls/FilterSection.h"
#include "mainwindow/TfmMain.h"

#include <benchmark/benchmark.h>

namespace {

void RefreshFromDefaultModel(benchmark::State& state)
{
    LinkEnvironment environment;
    environment.serialPorts = QStringList{};
    TfmMain main(environment);
    main.show();
    const std::uint64_t curvesBefore = ComputedResponseCount();
    for (auto _ : state)
        main.RefreshFromUnit();
    state.counters["curves"] = static_cast<double>(ComputedResponseCount() - curvesBefore) /
                               static_cast<double>(state.iterations());
}
BENCHMARK(RefreshFromDefaultModel)->Unit(benchmark::kMillisecond);

} // namespace
