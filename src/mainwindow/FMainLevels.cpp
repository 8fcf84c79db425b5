// Level polling and the read-outs of the processor's meters and registers.

#include "mainwindow/TfmMain.h"

#include "controls/LProgressBar.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "platform/LButtonBase.h"
#include "platform/LLabel.h"
#include "platform/LLed.h"
#include "protocol/ChannelIndex.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/EditorConstants.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"

namespace {

// A control the windows do not have is null and skipped, so one missing control never blanks
// the others.
void SetMeter(LProgressBar* meter, int segments)
{
    if (meter)
        meter->SetPosition(segments);
}

void SetLed(LLed* led, bool lit)
{
    if (led)
        led->SetActive(lit);
}

// The text is compared first, so a reading that did not change does not set the caption again on
// every poll.
void SetLabel(LLabel* label, const QString& text)
{
    if (label && label->text() != text)
        label->SetCaption(text);
}

// The count is a size_t, so it can index the meter arrays without casts.
constexpr std::size_t Channels = ChannelIndex::ChannelsPerSide;

// Input and output meters use different scales, so the same level can light a different number of
// segments on each.
int InputSegments(double level)
{
    return MeterSegments(level, EditorConstants::InputMeterScale);
}

int OutputSegments(double level)
{
    return MeterSegments(level, EditorConstants::OutputMeterScale);
}

} // namespace

void TfmMain::tmInLevelDetTimer()
{
    // Unforced: a poll still waiting is replaced by the next instead of piling up.
    SendCommand(CM_MCS_CMD(GetDeviceId(), CommandCode::CM_MCS_LEVELS), false);
}

bool TfmMain::CompressorEngaged(int channel) const
{
    // Only the low 16 bits of w0 count: w0 = 0x00010000 reads as not engaged, while 0x00000001
    // reads as engaged.
    return (unitControl->GetCompressor(channel).w0 & 0xFFFF) != 0;
}

void TfmMain::FindLevelDisplay()
{
    // The pointers are looked up once and cached. The level handlers read only this cache, so it
    // must be filled after the window and dialogs exist; any control not found stays null and is
    // skipped by the setters.
    levelDisplay = LevelDisplay::Find(*this, dialogs);
}

void TfmMain::ShowLevels(std::span<const std::uint8_t> payload)
{
    const std::optional<LevelReply> reply = LevelReply::Parse(payload);
    // A reply that does not parse changes nothing; every meter keeps its last reading.
    if (!reply)
        return;
    const LevelDisplay& shown = levelDisplay;
    // The dialogs light only the LEDs of inputs that feed the effect bus.
    for (int i = 0; i < ChannelIndex::ChannelsPerSide; ++i) {
        if (dialogs.fmAutoMix)
            dialogs.fmAutoMix->SetInputLed(i, reply->AutoMixActive(i));
        if (dialogs.fmCamera)
            dialogs.fmCamera->SetInputLed(i, reply->CameraActive(i));
    }
    SetLabel(shown.autoMixGain, AutoMixAttenuationText(reply->AutoMixSteps(), unitControl->GetAutoMixSlope()));
    SetLabel(shown.cameraPosition, CameraPositionText(reply->CameraPosition()));

    SetMeter(shown.effectBus, InputSegments(reply->effectBus));
    // The bus limiter LED lights only when the processor reports limiting and the model has the
    // effect channel's compressor engaged; the dialog and the page show the same state.
    const bool busLimiting = reply->EffectBusLimiting() && CompressorEngaged(ChannelIndex::EffectChannel);
    SetLed(shown.compressorDialogLed, busLimiting);
    SetLed(shown.effectPageLed, busLimiting);

    for (std::size_t i = 0; i < Channels; ++i) {
        const int input = static_cast<int>(i);
        // One segment count feeds the overview and gate meters, plus the shared page meter when
        // that page shows this input.
        const int k = InputSegments(reply->inputs[i]);
        SetMeter(shown.inputOverview[i], k);
        SetMeter(shown.inputGate[i], k);
        if (pageChannel == input)
            SetMeter(shown.sharedInput, k);
        if (GetGateChannel() == input)
            SetMeter(shown.gateDetail, k);
    }
    for (std::size_t o = 0; o < Channels; ++o) {
        // Output o is channel FirstOutput + o, because pageChannel and GetCompChannel count
        // channels across both sides.
        const int channel = ChannelIndex::FirstOutput + static_cast<int>(o);
        const int k = OutputSegments(reply->outputs[o]);
        // The limiter meters work as one-segment lamps: 1 lights them and 0 clears them.
        const int lamp = reply->OutputLimiting(static_cast<int>(o)) && CompressorEngaged(channel) ? 1 : 0;
        SetMeter(shown.outputCompressor[o], k);
        SetMeter(shown.outputOverview[o], k);
        SetMeter(shown.limiterCompressor[o], lamp);
        SetMeter(shown.limiterOverview[o], lamp);
        if (pageChannel == channel) {
            SetMeter(shown.sharedOutput, k);
            SetMeter(shown.sharedLimiter, lamp);
        }
        if (GetCompChannel() == channel) {
            SetMeter(shown.compressorDetailLimiter, lamp);
            SetMeter(shown.compressorDetail, k);
        }
    }
    ShowAecLevels(*reply);
}

void TfmMain::ShowAecLevels(const LevelReply& reply)
{
    // The echo canceller's input meters read 6 dB hot and its line output 6 dB cold.
    struct EchoLevel {
        int level;
        int meterOffset;
        const LevelDisplay::EchoReading& shown;
    };
    const auto& echo = levelDisplay.echo;
    const EchoLevel levels[] = {
        {reply.aecMicrophone, -6, echo[0]},
        {reply.aecSpeaker, 0, echo[3]},
        {reply.aecLineIn, -6, echo[1]},
        {reply.aecLineOut, 6, echo[2]},
    };
    for (const EchoLevel& level : levels) {
        // The text shows the raw level and only the meter is offset: a microphone level of 20
        // prints as 20 but drives InputSegments(14).
        const QString text = AecLevelText(level.level);
        SetLabel(level.shown.label, text);
        SetMeter(level.shown.meter, InputSegments(level.level + level.meterOffset));
    }
    // The microphone's meter carries its reading as a hint.
    LProgressBar* microphone = echo[0].meter;
    const QString microphoneText = AecLevelText(reply.aecMicrophone);
    // The hint is set only when its text changes, like the labels.
    if (microphone && microphone->toolTip() != microphoneText)
        microphone->setToolTip(microphoneText);
}

void TfmMain::ShowGateLevels(std::span<const std::uint8_t> payload)
{
    // Gate levels arrive in a reply of their own and update only the gate meters, not the overview
    // ones.
    const std::optional<std::array<double, 8>> levels = ParseGateLevels(payload);
    if (!levels)
        return;
    for (std::size_t i = 0; i < Channels; ++i) {
        const int k = InputSegments((*levels)[i]);
        SetMeter(levelDisplay.inputGate[i], k);
        if (GetGateChannel() == static_cast<int>(i))
            SetMeter(levelDisplay.gateDetail, k);
    }
}

void TfmMain::ClearLevelMeters()
{
    const LevelDisplay& shown = levelDisplay;
    // Only meters, LEDs and button colours are reset; labels such as the auto-mix gain and camera
    // position keep their text.
    for (const auto* meters : {&shown.inputOverview, &shown.inputGate, &shown.outputOverview, &shown.outputCompressor,
                               &shown.limiterOverview, &shown.limiterCompressor})
        for (LProgressBar* meter : *meters)
            SetMeter(meter, 0);
    for (LProgressBar* meter : {shown.sharedInput, shown.sharedOutput, shown.sharedLimiter, shown.gateDetail,
                                shown.compressorDetail, shown.compressorDetailLimiter, shown.effectBus})
        SetMeter(meter, 0);
    for (std::size_t i = 0; i < Channels; ++i) {
        if (LButtonBase* button = shown.matrixEffectInputs[i])
            button->SetFontColor(clBlack);
        // The camera's LEDs keep their last state.
        if (dialogs.fmAutoMix)
            dialogs.fmAutoMix->SetInputLed(static_cast<int>(i), false);
    }
    SetLed(shown.effectPageLed, false);
    SetLed(shown.compressorDialogLed, false);
    for (const LevelDisplay::EchoReading& reading : shown.echo)
        SetMeter(reading.meter, 0);
}

void TfmMain::ShowAecReadValue(std::span<const std::uint8_t> payload)
{
    if (payload.size() < 2)
        return;
    if (dialogs.fmAec)
        dialogs.fmAec->ShowDspRegister(static_cast<std::uint16_t>(payload[0] | payload[1] << 8));
}
