// One 4096-point section curve as the editor computes it: inside a Qt GUI process, right after
// Qt has painted into an image. Qt's own vector code runs first, as it does between any two
// curves the editor computes, so whatever state it leaves behind is paid for here; a bare
// process (response_bench) would hide it.
#include "controls/FilterSection.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// What the editor paints between two curves, in small: a plot-sized page cleared and stroked.
void PaintAPage(QImage& page)
{
    page.fill(Qt::black);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::yellow, 2));
    painter.drawLine(0, 0, page.width(), page.height());
}

void CurveAfterPainting(benchmark::State& state)
{
    QImage page(1070, 255, QImage::Format_RGB32);
    auto section = std::make_unique<FilterSection>();
    section->phaseMode = state.range(0) != 0;
    for (auto _ : state) {
        PaintAPage(page);
        const Clock::time_point start = Clock::now();
        section->Set(6, 1000, 1.4, SectionType::Peak);
        benchmark::DoNotOptimize(section->curve.data());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetLabel(section->phaseMode ? "phase" : "dB");
}
BENCHMARK(CurveAfterPainting)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
