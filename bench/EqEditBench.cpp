// EQ edits on the main window holding the realistic unit, each until the event loop has painted
// the channel's response plot showing it (and, in the same pass, whatever else the edit changed
// on the window), as a person sees it: a gain typed into the band editor and committed with
// Enter, an EQ slider step, and a mouse move that drags a band marker or a cut marker. Reports
// the 4096-point responses an edit computes ("curves").

#include "controls/FilterSection.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/Plot.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include "pages/PlotPointer.h"

#include "DemoEditor.h"
#include "support/WidgetEvents.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <cmath>
#include <functional>

namespace {

constexpr int Band = 0;

// The editor in demo mode on input A's page; false (the state skipped) when it did not start.
bool StartEditor(benchmark::State& state, DemoEditor& editor)
{
    if (!editor.started) {
        state.SkipWithError("the editor did not start in demo mode");
        return false;
    }
    editor.main.FindComponentAs<LBitmapButton>("rzbMenuInA")->Click();
    return true;
}

// Runs the event loop until the condition holds, as the deferred redraws need.
void RunUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// Notes whether the plot was painted since the edit while it showed the edit: `shown` tells, at
// each paint, whether the edit has reached the plot (a deferred redraw may come later).
class PlotPaints : public QObject {
public:
    PlotPaints(QWidget& plot, std::function<bool()> shown) : shown(std::move(shown)) { plot.installEventFilter(this); }

    // Runs the event loop until the plot has been painted showing the edit.
    void AwaitEditPainted()
    {
        painted = false;
        RunUntil([this] { return painted; });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && shown())
            painted = true;
        return false;
    }

private:
    std::function<bool()> shown;
    bool painted = false;
};

void CountCurves(benchmark::State& state, std::uint64_t before)
{
    state.counters["curves"] =
        static_cast<double>(ComputedResponseCount() - before) / static_cast<double>(state.iterations());
}

void TypedGainToRepaintedPlot(benchmark::State& state)
{
    DemoEditor demo;
    TfmMain& main = demo.main;
    if (!StartEditor(state, demo))
        return;
    auto* editor = main.FindComponentAs<TMyPEQAllpass>("peqPeqInA");
    auto* control = main.FindComponentAs<LMyFFTDrawPhase>("fftDrawInA");
    LEdit* gainBox = editor ? editor->GainBox(Band) : nullptr;
    if (!control || !gainBox) {
        state.SkipWithError("input A's page has no band editor or plot");
        return;
    }
    // Enter redraws the plot at once; its paint follows in the event loop.
    PlotPaints paints(*control, [] { return true; });
    const std::uint64_t curvesBefore = ComputedResponseCount();
    bool raise = false;
    for (auto _ : state) {
        raise = !raise;
        gainBox->setText(raise ? QStringLiteral("6.0") : QStringLiteral("-6.0"));
        KeyPress(*gainBox, Qt::Key_Return);
        paints.AwaitEditPainted();
    }
    CountCurves(state, curvesBefore);
}
BENCHMARK(TypedGainToRepaintedPlot)->Unit(benchmark::kMillisecond);

// One step of the gain slider of input A's page, through tmEqCurve to the painted plot.
void EqSliderStepToRepaintedPlot(benchmark::State& state)
{
    DemoEditor demo;
    TfmMain& main = demo.main;
    if (!StartEditor(state, demo))
        return;
    auto* slider = main.FindComponentAs<LSlider>("isEqGainInA");
    auto* editor = main.FindComponentAs<TMyPEQAllpass>("peqPeqInA");
    auto* control = main.FindComponentAs<LMyFFTDrawPhase>("fftDrawInA");
    int position = 60;
    PlotPaints paints(*control, [&] { return editor->GetGainValue(Band) == (position - 120) / 10.0; });
    const std::uint64_t curvesBefore = ComputedResponseCount();
    for (auto _ : state) {
        position = position == 60 ? 180 : 60;
        slider->SetPosition(position);
        paints.AwaitEditPainted();
    }
    CountCurves(state, curvesBefore);
}
BENCHMARK(EqSliderStepToRepaintedPlot)->Unit(benchmark::kMillisecond);

// One mouse move of a dragged marker on input A's plot until the plot is painted showing it: a
// band through tmMouseEqCurve (range 0), the low-cut marker through tmHpLpCurve (range 1).
void MarkerMoveToRepaintedPlot(benchmark::State& state)
{
    const bool band = state.range(0) == 0;
    DemoEditor demo;
    TfmMain& main = demo.main;
    if (!StartEditor(state, demo))
        return;
    auto* control = main.FindComponentAs<LMyFFTDrawPhase>("fftDrawInA");
    auto* lowCutBypass = main.FindComponentAs<LBitmapButton>("rzbLowCutBypassInA");
    if (!band && lowCutBypass->GetDown())
        lowCutBypass->Click();
    const int slot = band ? Band : Plot::LowCutSection;
    auto* gainSlider = main.FindComponentAs<LSlider>("isEqGainInA");
    auto* cutSlider = main.FindComponentAs<LSlider>("isLowCutFreqInA");
    const QPoint marker = PlotPointer::MarkerOf(*control, slot);
    PlotPointer::Press(*control, marker);
    // The deferred redraw has run: the page shows the band the move stored, or the plot the cut
    // filter at the slider's frequency.
    PlotPaints paints(*control, [&] {
        if (band)
            return gainSlider->GetPosition() == static_cast<int>(main.UnitControl().GetPeqBand(0, Band).w & 0xFFFF);
        return std::abs(control->Block(slot).frequencyHz - DecodeFrequency(cutSlider->GetPosition())) < 0.5;
    });
    const std::uint64_t curvesBefore = ComputedResponseCount();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        // A band moves up and down, a cut marker left and right.
        const QPoint to = band ? QPoint(marker.x(), PlotPointer::RowOf(*control, right ? 6 : -6))
                               : QPoint(PlotPointer::ColumnOf(*control, right ? 200 : 100), marker.y());
        PlotPointer::Move(*control, to);
        paints.AwaitEditPainted();
    }
    PlotPointer::Release(*control, marker);
    CountCurves(state, curvesBefore);
}
BENCHMARK(MarkerMoveToRepaintedPlot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
