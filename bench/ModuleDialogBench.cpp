// One step of the bus compressor dialog's threshold until its transfer plot has repainted: the
// read-out, the curve, the model and the main window's effect-page threshold all follow it.
#include "dialogs/EditorDialogs.h"
#include "dialogs/FComp.h"
#include "mainwindow/TfmMain.h"
#include "platform/LSlider.h"
#include "platform/LXYPlot.h"

#include <benchmark/benchmark.h>

namespace {

void BusCompressorThresholdStep(benchmark::State& state)
{
    LinkEnvironment environment;
    environment.serialPorts = QStringList {};
    TfmMain main(environment);
    // Without the link carriers, which would look for the machine's HID devices.
    main.Dialogs().Create(main);
    TfmComp& dialog = *main.Dialogs().fmComp;
    dialog.show();
    auto& threshold = *dialog.FindComponentAs<LSlider>("isThreshold");
    auto& plot = *dialog.FindComponentAs<LXYPlot>("ipComp");
    int position = 0;
    for (auto _ : state) {
        position = position == 0 ? -1 : 0;
        threshold.SetPosition(position);
        plot.repaint();
    }
}
BENCHMARK(BusCompressorThresholdStep)->Unit(benchmark::kMicrosecond);

} // namespace
