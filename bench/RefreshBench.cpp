// The whole-window refresh from the default model, offscreen, as start-up and every preset
// read-out run it.
#include "mainwindow/TfmMain.h"

#include <benchmark/benchmark.h>

namespace {

void RefreshFromDefaultModel(benchmark::State& state)
{
    LinkEnvironment environment;
    environment.serialPorts = QStringList{};
    TfmMain main(environment);
    main.show();
    for (auto _ : state)
        main.RefreshFromUnit();
}
BENCHMARK(RefreshFromDefaultModel)->Unit(benchmark::kMillisecond);

} // namespace
