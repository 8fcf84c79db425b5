// EQ edits on the main window holding the realistic unit, each until the channel's response plot
// has repainted: a gain typed into the band editor and committed with Enter, an EQ slider step,
// and a mouse move that drags a band marker or a cut marker. Reports the 4096-point responses an
// edit computes ("curves").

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
    const std::uint64_t curvesBefore = ComputedResponseCount();
    bool raise = false;
    for (auto _ : state) {
        raise = !raise;
        gainBox->setText(raise ? QStringLiteral("6.0") : QStringLiteral("-6.0"));
        KeyPress(*gainBox, Qt::Key_Return);
        control->repaint();
    }
    CountCurves(state, curvesBefore);
}
BENCHMARK(TypedGainToRepaintedPlot)->Unit(benchmark::kMillisecond);

// One step of the gain slider of input A's page, through tmEqCurve to the repainted plot.
void EqSliderStepToRepaintedPlot(benchmark::State& state)
{
    DemoEditor demo;
    TfmMain& main = demo.main;
    if (!StartEditor(state, demo))
        return;
    auto* slider = main.FindComponentAs<LSlider>("isEqGainInA");
    auto* editor = main.FindComponentAs<TMyPEQAllpass>("peqPeqInA");
    auto* control = main.FindComponentAs<LMyFFTDrawPhase>("fftDrawInA");
    const std::uint64_t curvesBefore = ComputedResponseCount();
    bool raise = false;
    for (auto _ : state) {
        raise = !raise;
        const int position = raise ? 180 : 60;
        slider->SetPosition(position);
        RunUntil([&] { return editor->GetGainValue(Band) == (position - 120) / 10.0; });
        control->repaint();
    }
    CountCurves(state, curvesBefore);
}
BENCHMARK(EqSliderStepToRepaintedPlot)->Unit(benchmark::kMillisecond);

// One mouse move of a dragged marker on input A's plot until the plot shows it: a band through
// tmMouseEqCurve (range 0), the low-cut marker through tmHpLpCurve (range 1).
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
    const std::uint64_t curvesBefore = ComputedResponseCount();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        // A band moves up and down, a cut marker left and right.
        const QPoint to = band ? QPoint(marker.x(), PlotPointer::RowOf(*control, right ? 6 : -6))
                               : QPoint(PlotPointer::ColumnOf(*control, right ? 200 : 100), marker.y());
        PlotPointer::Move(*control, to);
        // The deferred redraw has run: the page shows the band the move stored, or the plot the
        // cut filter at the slider's frequency.
        RunUntil([&] {
            if (band)
                return gainSlider->GetPosition() == static_cast<int>(main.UnitControl().GetPeqBand(0, Band).w & 0xFFFF);
            return std::abs(control->Block(slot).frequencyHz - DecodeFrequency(cutSlider->GetPosition())) < 0.5;
        });
        control->repaint();
    }
    PlotPointer::Release(*control, marker);
    CountCurves(state, curvesBefore);
}
BENCHMARK(MarkerMoveToRepaintedPlot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
