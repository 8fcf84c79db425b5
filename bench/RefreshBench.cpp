// The whole-window refresh from the default model, offscreen, as start-up and every preset
// read-out run it.
#include "mainwindow/TfmMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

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

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
