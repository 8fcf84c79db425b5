// Response arithmetic: one 4096-point curve per section type, in magnitude and in phase, and
// the work of one channel: its total alone, and every section of it rebuilt.
#include "controls/CutFilterStages.h"
#include "controls/Plot.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void SectionResponse(benchmark::State& state)
{
    auto section = std::make_unique<FilterSection>();
    const int type = static_cast<int>(state.range(0));
    section->phaseMode = state.range(1) != 0;
    section->damping = 0.7654f;
    section->freqScale = 0.389f;
    for (auto _ : state) {
        section->Set(6, 1000, 1.4, type);
        benchmark::DoNotOptimize(section->curve.data());
    }
    state.SetLabel(section->phaseMode ? "phase" : "magnitude");
}
BENCHMARK(SectionResponse)->ArgsProduct({benchmark::CreateDenseRange(1, 17, 1), {0, 1}})->Unit(benchmark::kMicrosecond);

void ChannelTotal(benchmark::State& state)
{
    Plot plot(nullptr);
    for (int band = 0; band < 7; ++band)
        plot.Section(band).Set(3, 100.0 * (band + 1), 1, SectionType::Peak);
    for (auto _ : state) {
        plot.DrawTotal(8);
        benchmark::DoNotOptimize(plot.Section(Plot::TotalSection).curve.data());
    }
}
BENCHMARK(ChannelTotal)->Unit(benchmark::kMicrosecond);

// Seven EQ bands, a 48 dB low cut and a 48 dB high cut (four stages each), and the total.
void ChannelRebuild(benchmark::State& state)
{
    Plot plot(nullptr);
    plot.SetPhaseMode(state.range(0) != 0);
    for (auto _ : state) {
        for (int band = 0; band < 7; ++band)
            plot.Section(band).Set(3, 100.0 * (band + 1), 1, SectionType::Peak);
        for (const bool highPass : {true, false}) {
            int stage = 13;
            for (const CutStage& s : CutFilterStages(16, highPass))
                plot.Section(stage++).SetStage(0, highPass ? 40 : 16000, 0.05, s.sectionType, s.damping, s.freqScale);
        }
        plot.DrawTotal(8);
        benchmark::DoNotOptimize(plot.Section(Plot::TotalSection).curve.data());
    }
    state.SetLabel(plot.GetPhaseMode() ? "phase" : "magnitude");
}
BENCHMARK(ChannelRebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
