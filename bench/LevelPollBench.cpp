// One level poll's reply shown on the main window: the reply turned into meters,
// lamps and texts, and the repaint that follows, as the main thread spends it on every poll.
// Two replies alternate, so every meter, lamp and text changes each time. Once on the gain page
// the editor starts on, with sixteen strip meters, and once on an output's page after the gain
// page, which then lies behind it.

#include "platform/LBitmapButton.h"
#include "protocol/LevelReply.h"

#include "DemoEditor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <array>
#include <cstdint>

namespace {

std::array<std::uint8_t, LevelReply::Size> Reply(bool loud)
{
    std::array<std::uint8_t, LevelReply::Size> payload{};
    for (std::size_t i = 0; i < 17; ++i)
        payload[i] = static_cast<std::uint8_t>(loud ? 0 - static_cast<int>(i) : 0x80 + 10 * i);
    payload[17] = loud ? 0xFF : 0x00; // limiter lamps
    payload[18] = loud ? 0x00 : 0xFF; // automatic-mixer lamps
    payload[19] = loud ? 0x0F : 0xF0; // camera lamps
    payload[20] = loud ? 0x35 : 0x02; // steps and camera position
    for (std::size_t i = 21; i < payload.size(); ++i)
        payload[i] = static_cast<std::uint8_t>(loud ? 0xF0 : 0xA0);
    return payload;
}

void LevelReplyShown(benchmark::State& state, const char* pageButton)
{
    DemoEditor editorWindow;
    TfmMain& main = editorWindow.main;
    if (!editorWindow.started) {
        state.SkipWithError("the editor did not start in demo mode");
        return;
    }
    main.FindComponentAs<LBitmapButton>(pageButton)->Click();
    const std::array replies{Reply(false), Reply(true)};
    std::size_t next = 0;
    for (auto _ : state) {
        main.ShowLevels(replies[next]);
        QCoreApplication::processEvents();
        next ^= 1;
    }
}
BENCHMARK_CAPTURE(LevelReplyShown, GainPage, "rzbMenuGain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LevelReplyShown, OutputPage, "rzbMenuOut1")->Unit(benchmark::kMillisecond);

} // namespace
