// One band change on input A's page of the main window, offscreen: a gain typed into the band
// editor and committed with Enter, until the channel's response plot has repainted. Reports the
// 4096-point responses the change computes ("curves").

#include "controls/FilterSection.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"

#include "DemoEditor.h"
#include "support/WidgetEvents.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Band = 0;

void TypedGainToRepaintedPlot(benchmark::State& state)
{
    DemoEditor editorWindow;
    TfmMain& main = editorWindow.main;
    if (!editorWindow.started) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    main.FindComponentAs<LBitmapButton>("rzbMenuInA")->Click();
    auto* editor = main.FindComponentAs<TMyPEQAllpass>("peqPeqInA");
    auto* control = main.FindComponentAs<LMyFFTDrawPhase>("fftDrawInA");
    LEdit* gainBox = editor ? editor->GainBox(Band) : nullptr;
    if (!control || !gainBox) {
        state.SkipWithError("input A's page has no band editor or plot");
        return;
    }
    const bool ownHandler = static_cast<bool>(editor->OnChange);
    if (!ownHandler)
        // The plot side of a band change, for as long as the main window leaves its band
        // editors' change event unbound: the channel's EQ sections rebuilt, the page copied.
        editor->OnChange = [&](QObject*) {
            main.UpdateEqCurve(*control);
            control->UpdateCurvePage();
        };
    state.SetLabel(ownHandler ? "main window's handler" : "stand-in plot update: the main window binds no handler yet");

    const std::uint64_t curvesBefore = ComputedResponseCount();
    bool raise = false;
    for (auto _ : state) {
        raise = !raise;
        gainBox->setText(raise ? QStringLiteral("6.0") : QStringLiteral("-6.0"));
        KeyPress(*gainBox, Qt::Key_Return);
        control->repaint();
    }
    state.counters["curves"] = static_cast<double>(ComputedResponseCount() - curvesBefore) /
                               static_cast<double>(state.iterations());
}
BENCHMARK(TypedGainToRepaintedPlot)->Unit(benchmark::kMillisecond);

} // namespace
