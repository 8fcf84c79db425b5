// The model's parameter groups as the module dialogs, the effect-bus page and the compressor and
// gate pages write them: one field of a record replaced and the whole record stored and sent.

#include "mainwindow/TfmMain.h"

#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"

#include <QScopeGuard>

namespace {

constexpr int EffectBus = 18;
constexpr int AutoMixBlock = 18;
// Thresholds are stored as half-dB steps above -90 dB.
constexpr int ThresholdOffset = 180;

enum Field { Threshold = 0, Attack = 1, Release = 2, Ratio = 3 };

// Replaces the low 16 bits and keeps the high half; value is cut to 16 bits. 0x12345678 with 0x9A
// gives 0x1234009A.
std::uint32_t WithLow(std::uint32_t word, int value)
{
    return (word & 0xFFFF0000u) | (static_cast<std::uint32_t>(value) & 0xFFFFu);
}

// Replaces the high 16 bits and keeps the low half: 0x12345678 with 5 gives 0x00055678.
std::uint32_t WithHigh(std::uint32_t word, int value)
{
    return (word & 0xFFFFu) | (static_cast<std::uint32_t>(value) & 0xFFFFu) << 16;
}

} // namespace

// Reads the channel's stored record, replaces one half-word and stores the record back. w0 holds
// the ratio low and the attack high; w1 holds the release low and the threshold high. An unknown
// which stores the record unchanged.
void TfmMain::SetCompParam(int channel, int which, int value)
{
    TwoWords record = unitControl->GetCompressor(channel);
    switch (which) {
    case Threshold:
        // Only the effect bus moves a slider here, and it does so even while refreshing.
        if (channel == EffectBus) {
            // The effect page's slider follows; under the flag its handler only rewrites its text.
            if (auto* slider = FindComponentAs<LSlider>("isCompThresholdEff")) {
                const bool wasRefreshing = refreshing;
                refreshing = true;
                // The guard restores the flag even if SetPosition throws.
                const auto restore = qScopeGuard([&] { refreshing = wasRefreshing; });
                slider->SetPosition(value);
            }
        }
        // A threshold of -10 is stored as 170 in the high half of w1.
        record.w1 = WithHigh(record.w1, value + ThresholdOffset);
        break;
    case Attack:
        record.w0 = WithHigh(record.w0, value);
        break;
    case Release:
        record.w1 = WithLow(record.w1, value);
        break;
    case Ratio:
        record.w0 = WithLow(record.w0, value);
        break;
    default:
        break;
    }
    // While refreshing, the record is built but not stored.
    if (!refreshing)
        unitControl->SetCompressor(channel, record);
}

void TfmMain::SetGateParam(int input, int which, int value)
{
    // Unlike the compressor, the gate returns before reading the record while refreshing.
    if (refreshing)
        return;
    // The gate record keeps the threshold in the separate half-word h, the attack in the low half
    // of w and the release in its high half.
    WordAndHalf record = unitControl->GetGate(input);
    switch (which) {
    case Threshold:
        record.h = static_cast<std::uint16_t>(value + ThresholdOffset);
        break;
    case Attack:
        record.w = WithLow(record.w, value);
        break;
    case Release:
        record.w = WithHigh(record.w, value);
        break;
    default:
        break;
    }
    unitControl->SetGate(input, record);
}

void TfmMain::SetMixGateParam(int block, std::uint32_t first, std::uint32_t second, std::uint16_t onOff)
{
    if (refreshing)
        return;
    const TwoWordsAndHalf record{first, second, onOff};
    // Block 18 is auto-mix; every other block goes to camera tracking.
    if (block == AutoMixBlock)
        unitControl->SetAutoMix(record);
    else
        unitControl->SetCameraTracking(record);
}

void TfmMain::SetAutoMixSlope(int slope)
{
    if (!refreshing)
        unitControl->SetAutoMixSlope(static_cast<std::uint16_t>(slope));
}

void TfmMain::SetAecParam(int type, int value)
{
    // The model sends this one even while refreshing: this test is the only guard.
    if (!refreshing)
        unitControl->SetAecParam(static_cast<std::uint16_t>(type), static_cast<std::uint8_t>(value));
}

void TfmMain::SetSubCtrl(int group, std::uint32_t word)
{
    if (!refreshing)
        unitControl->SetSubCtrl(group, word);
}

void TfmMain::SetGroupCtrl(int group, std::uint32_t entry)
{
    // Keeps bits 0 to 23 and clears the top byte: 0xAB123456 becomes 0x00123456.
    if (!refreshing)
        unitControl->SetGroupCtrl(group, (entry & 0x00FF0000u) | (entry & 0xFFFFu));
}

void TfmMain::SetEffectVolume(int volume)
{
    // Keeps the stored on state and changes only the volume, cut to 8 bits. Unlike the setters
    // above, it is not held back while refreshing.
    unitControl->SetEffectOutput(unitControl->GetEffectOn(), static_cast<std::uint8_t>(volume));
}

void TfmMain::SetCameraDefault(int input)
{
    unitControl->SetCameraDefault(static_cast<std::uint8_t>(input));
}

void TfmMain::StoreEchoParams(std::uint32_t first, std::uint32_t second)
{
    unitControl->SetEchoParams({first, second});
}

void TfmMain::StoreReverbParams(std::uint32_t first, std::uint32_t second)
{
    unitControl->SetReverbParams({first, second});
}
