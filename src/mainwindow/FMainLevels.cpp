// Level polling and the read-outs of the processor's meters and registers.

#include "mainwindow/TfmMain.h"

#include "controls/LProgressBar.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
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

// Meters, lamps and labels are looked up by name and skipped when a page or dialog does not
// have them (yet), so one missing control never blanks the others.
template <class Control>
Control* Find(QObject* root, const QString& name)
{
    return root ? root->findChild<Control*>(name) : nullptr;
}

void SetMeter(QObject* root, const QString& name, int segments)
{
    if (auto* meter = Find<LProgressBar>(root, name))
        meter->SetPosition(segments);
}

void SetLed(QObject* root, const QString& name, bool lit)
{
    if (auto* led = Find<LLed>(root, name))
        led->SetActive(lit);
}

void SetLabel(QObject* root, const QString& name, const QString& text)
{
    if (auto* label = Find<LLabel>(root, name))
        label->SetCaption(text);
}

QString InputName(const char* prefix, int input)
{
    return QString::fromLatin1(prefix) + QChar('A' + input);
}

QString OutputName(const char* prefix, int output)
{
    return QString::fromLatin1(prefix) + QString::number(output + 1);
}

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
    return (unitControl->GetCompressor(channel).w0 & 0xFFFF) != 0;
}

void TfmMain::ShowLevels(std::span<const std::uint8_t> payload)
{
    const std::optional<LevelReply> reply = LevelReply::Parse(payload);
    if (!reply)
        return;
    QObject* autoMix = dialogs.fmAutoMix.get();
    QObject* camera = dialogs.fmCamera.get();
    for (int i = 0; i < ChannelIndex::ChannelsPerSide; ++i) {
        SetLed(autoMix, InputName("iledIn", i), reply->AutoMixActive(i));
        SetLed(camera, InputName("iledIn", i), reply->CameraActive(i));
    }
    SetLabel(autoMix, QStringLiteral("lbAutoMixGain"),
             AutoMixAttenuationText(reply->AutoMixSteps(), unitControl->GetAutoMixSlope()));
    SetLabel(camera, QStringLiteral("lbCameraPos"), CameraPositionText(reply->CameraPosition()));

    SetMeter(this, QStringLiteral("pbLevelEff"), InputSegments(reply->effectBus));
    const bool busLimiting = reply->EffectBusLimiting() && CompressorEngaged(ChannelIndex::EffectChannel);
    SetLed(dialogs.fmComp.get(), QStringLiteral("ilrCompLed"), busLimiting);
    SetLed(this, QStringLiteral("ilrCompLedEff"), busLimiting);

    for (int i = 0; i < ChannelIndex::ChannelsPerSide; ++i) {
        const int k = InputSegments(reply->inputs[static_cast<std::size_t>(i)]);
        SetMeter(this, InputName("pbLevelBackupIn", i), k);
        SetMeter(this, InputName("pbLevelGateIn", i), k);
        if (pageChannel == i)
            SetMeter(this, QStringLiteral("pbLevelInA"), k);
        if (gateChannel == i)
            SetMeter(this, QStringLiteral("pbLevelGateIn"), k);
    }
    for (int o = 0; o < ChannelIndex::ChannelsPerSide; ++o) {
        const int channel = ChannelIndex::FirstOutput + o;
        const int k = OutputSegments(reply->outputs[static_cast<std::size_t>(o)]);
        const int lamp = reply->OutputLimiting(o) && CompressorEngaged(channel) ? 1 : 0;
        SetMeter(this, OutputName("pbLevelCompOut", o), k);
        SetMeter(this, OutputName("pbLevelBackupOut", o), k);
        SetMeter(this, OutputName("pbLimitCompOut", o), lamp);
        SetMeter(this, OutputName("pbLimitBackupOut", o), lamp);
        if (pageChannel == channel) {
            SetMeter(this, QStringLiteral("pbLevelOut1"), k);
            SetMeter(this, QStringLiteral("pbLimitOut1"), lamp);
        }
        if (compChannel == channel) {
            SetMeter(this, QStringLiteral("pbLimitCompOut"), lamp);
            SetMeter(this, QStringLiteral("pbLevelCompOut"), k);
        }
    }
    ShowAecLevels(*reply);
}

void TfmMain::ShowAecLevels(const LevelReply& reply)
{
    // The echo canceller's input meters read 6 dB hot and its line output 6 dB cold.
    struct AecLevel {
        int level;
        int meterOffset;
        const char* label;
        const char* meter;
        bool hinted;
    };
    const AecLevel levels[] = {
        {reply.aecMicrophone, -6, "lbMic0Level", "pbAecLevelInput", true},
        {reply.aecSpeaker, 0, "lbSpkOutLevel", "pbAecLevelOutput", false},
        {reply.aecLineIn, -6, "lbLineInLevel", "pbAecLevelVcsIn", false},
        {reply.aecLineOut, 6, "lbLineOutLevel", "pbAecLevelVcsOut", false},
    };
    QObject* aec = dialogs.fmAec.get();
    for (const AecLevel& level : levels) {
        const QString text = AecLevelText(level.level);
        SetLabel(aec, QString::fromLatin1(level.label), text);
        if (auto* meter = Find<LProgressBar>(aec, QString::fromLatin1(level.meter))) {
            if (level.hinted)
                meter->setToolTip(text);
            meter->SetPosition(InputSegments(level.level + level.meterOffset));
        }
    }
}

void TfmMain::ShowGateLevels(std::span<const std::uint8_t> payload)
{
    const std::optional<std::array<double, 8>> levels = ParseGateLevels(payload);
    if (!levels)
        return;
    for (int i = 0; i < ChannelIndex::ChannelsPerSide; ++i) {
        const int k = InputSegments((*levels)[static_cast<std::size_t>(i)]);
        SetMeter(this, InputName("pbLevelGateIn", i), k);
        if (gateChannel == i)
            SetMeter(this, QStringLiteral("pbLevelGateIn"), k);
    }
}

void TfmMain::ClearLevelMeters()
{
    for (int i = 0; i < ChannelIndex::ChannelsPerSide; ++i) {
        SetMeter(this, InputName("pbLevelBackupIn", i), 0);
        SetMeter(this, InputName("pbLevelGateIn", i), 0);
    }
    for (const char* prefix : {"pbLevelBackupOut", "pbLevelCompOut", "pbLimitBackupOut", "pbLimitCompOut"})
        for (int o = 0; o < ChannelIndex::ChannelsPerSide; ++o)
            SetMeter(this, OutputName(prefix, o), 0);
    for (const char* name : {"pbLevelInA", "pbLevelOut1", "pbLimitOut1", "pbLevelGateIn", "pbLevelCompOut",
                             "pbLimitCompOut", "pbLevelEff"})
        SetMeter(this, QString::fromLatin1(name), 0);
    for (int i = 0; i < ChannelIndex::ChannelsPerSide; ++i) {
        if (auto* button = Find<LButtonBase>(this, QStringLiteral("rzb%1MatrixEff").arg(QChar('A' + i))))
            button->SetFontColor(clBlack);
        SetLed(dialogs.fmAutoMix.get(), InputName("iledIn", i), false);
    }
    SetLed(this, QStringLiteral("ilrCompLedEff"), false);
    SetLed(dialogs.fmComp.get(), QStringLiteral("ilrCompLed"), false);
    for (const char* name : {"pbAecLevelInput", "pbAecLevelVcsIn", "pbAecLevelVcsOut", "pbAecLevelOutput"})
        SetMeter(dialogs.fmAec.get(), QString::fromLatin1(name), 0);
}

void TfmMain::ShowAecReadValue(std::span<const std::uint8_t> payload)
{
    if (payload.size() < 2)
        return;
    if (dialogs.fmAec)
        dialogs.fmAec->ShowDspRegister(static_cast<std::uint16_t>(payload[0] | payload[1] << 8));
}
