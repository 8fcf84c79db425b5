// A drag step on the delay page, offscreen: one mouse move over output 1's dash line while its
// marker is held, output 1 linked with outputs 2 to 4, until the page has repainted with every
// member's slider, texts, marker and dash line moved.

#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"

#include "DemoEditor.h"
#include "support/LinkedGroup.h"
#include "support/WidgetEvents.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Output1 = 8;
constexpr int FourOutputs = 0b1111;

void DelayDragStepToRepaintedPage(benchmark::State& state)
{
    DemoEditor demo;
    TfmMain& main = demo.main;
    if (!demo.started) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    LinkGroupQuietly(main, Output1, FourOutputs);
    main.FindComponentAs<LBitmapButton>("rzbMenuDelay")->Click();
    auto* line = main.FindComponentAs<LLabel>("lbDelayLineOut1");
    auto* marker = main.FindComponentAs<QWidget>("imDelayOut1");
    auto* page = main.FindComponentAs<QWidget>("rzgMain");
    auto* member = main.FindComponentAs<LSlider>("isDelayOut4");
    if (!line || !marker || !page || !member) {
        state.SkipWithError("the delay page is missing");
        return;
    }
    SendMouse(*line, QEvent::MouseButtonPress, QPoint(marker->x() - 25, line->height() / 2), Qt::LeftButton, Qt::LeftButton);
    bool right = false;
    for (auto _ : state) {
        right = !right;
        const int x = right ? 700 : 200;
        SendMouse(*line, QEvent::MouseMove, QPoint(x, line->height() / 2), Qt::NoButton, Qt::LeftButton);
        page->repaint();
        benchmark::DoNotOptimize(member->GetPosition());
    }
    if (member->GetPosition() == 0)
        state.SkipWithError("the drag did not move the linked output");
}
BENCHMARK(DelayDragStepToRepaintedPage)->Unit(benchmark::kMillisecond);

} // namespace
