// The editor's main window against the simulated processor holding the realistic unit, on a pty
// pair (the read-out also over TCP on 127.0.0.1): the read-out of the whole unit from opening the
// link to the keep-alive that ends it, two rooms' units in turn, and the unit upload of every stored preset into a unit
// file. Each is reported in ms and as a multiple of the time its frames, both ways, need on the
// line at 115200 baud ("x_wire"): below 1, the editor keeps ahead of the line; a real processor
// is bound by the line.

#include "EditorOnSimulator.h"

#include "simulator/RealisticUnit.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// Sums what one iteration measured, for the counters.
struct Totals {
    double seconds = 0;
    double transferSeconds = 0;
    double wireSeconds = 0;

    void Report(benchmark::State& state) const
    {
        if (wireSeconds <= 0)
            return;
        const double runs = static_cast<double>(state.iterations());
        state.counters["wire_ms"] = wireSeconds / runs * 1e3;
        state.counters["x_wire"] = seconds / wireSeconds;
        if (transferSeconds > 0)
            state.counters["transfer_x_wire"] = transferSeconds / wireSeconds;
    }
};

enum class Medium { Pty, Tcp };

void ReadOut(benchmark::State& state, Medium medium)
{
    EditorOnSimulator editor({3, 7});
    if (!editor.Started()) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    Totals totals;
    int room = 0;
    for (auto _ : state) {
        // The two rooms in turn, so that each read-out brings new settings to show.
        editor.device.SetImage(zpt550sim::RealisticUnitImage(room ^= 1));
        editor.device.ClearReceivedFrames();
        const Clock::time_point start = Clock::now();
        if (medium == Medium::Tcp)
            editor.OpenNetworkLink();
        else
            editor.OpenLink();
        const std::optional<WireExchange> exchange = editor.AwaitKeepAlive();
        if (!exchange || !WaitFor([&] { return editor.Idle(); }, EditorOnSimulator::GiveUpMs)) {
            state.SkipWithError("the read-out did not end");
            break;
        }
        const double seconds = Seconds(exchange->end - start);
        state.SetIterationTime(seconds);
        totals.seconds += seconds;
        totals.wireSeconds += WireSeconds(exchange->bytes);
        editor.main.GoOffline();
    }
    totals.Report(state);
    state.counters["unexpected_windows"] = editor.unexpectedWindows;
}
BENCHMARK_CAPTURE(ReadOut, pty, Medium::Pty)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(ReadOut, tcp, Medium::Tcp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// From the menu item to the unit file on disk, with the editor's own 300 ms pause between the
// transfer's end and the save dialog left as it is; "transfer_x_wire" is the transfer alone.
void UnitUpload(benchmark::State& state, std::initializer_list<int> storedPresets)
{
    EditorOnSimulator editor(storedPresets);
    QTemporaryDir folder;
    if (!editor.Started() || !folder.isValid()) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    editor.OpenLink();
    if (!editor.AwaitKeepAlive() || !WaitFor([&] { return editor.Idle(); }, EditorOnSimulator::GiveUpMs)) {
        state.SkipWithError("the read-out did not end");
        return;
    }
    state.SetLabel("timers unscaled, the 300 ms pause included");
    Totals totals;
    int run = 0;
    for (auto _ : state) {
        editor.saveAs = folder.filePath(QStringLiteral("unit%1.unt").arg(++run));
        editor.device.ClearReceivedFrames();
        const Clock::time_point start = Clock::now();
        editor.main.UploadClick();
        const std::optional<WireExchange> exchange = editor.AwaitKeepAlive();
        const bool saved = WaitFor([&] { return QFile::exists(editor.saveAs); }, EditorOnSimulator::GiveUpMs);
        const Clock::time_point end = Clock::now();
        if (!exchange || !saved) {
            state.SkipWithError("the unit file was not saved");
            break;
        }
        state.SetIterationTime(Seconds(end - start));
        totals.seconds += Seconds(end - start);
        totals.transferSeconds += Seconds(exchange->end - start);
        totals.wireSeconds += WireSeconds(exchange->bytes);
    }
    totals.Report(state);
    state.counters["unexpected_windows"] = editor.unexpectedWindows;
}
BENCHMARK_CAPTURE(UnitUpload, all_21_presets, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(UnitUpload, presets_3_and_7, {3, 7})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
