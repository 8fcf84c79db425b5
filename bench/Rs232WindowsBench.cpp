// The control-code windows' share of start-up: creating the two builders and the two documents,
// and a document's first showing, which lays out its text, up to its first paint.
#include "dialogs/FakeEditorHost.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "dialogs/FRs232Code.h"
#include "dialogs/FRs232CodeEnglish.h"

#include <benchmark/benchmark.h>

#include <QPixmap>

namespace {

void CreateFourWindows(benchmark::State& state)
{
    FakeEditorHost host;
    for (auto _ : state) {
        TfmRs232Code chinese(host);
        TfmRs232CodeEnglish english(host);
        TfmRs232Cmd chineseBuilder(host);
        TfmRs232CmdEnglish englishBuilder(host);
        benchmark::DoNotOptimize(&englishBuilder);
    }
}
BENCHMARK(CreateFourWindows)->Unit(benchmark::kMillisecond);

template <typename Document>
void FirstShowOfADocument(benchmark::State& state)
{
    FakeEditorHost host;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Document>(host);
        state.ResumeTiming();
        document->show();
        const QPixmap firstPaint = document->grab();
        benchmark::DoNotOptimize(firstPaint.cacheKey());
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstShowOfADocument<TfmRs232Code>)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstShowOfADocument<TfmRs232CodeEnglish>)->Unit(benchmark::kMillisecond);

} // namespace
