/*
 * Reads channel and unit parameters out of the LUnitControl byte image, and writes a few unit-wide
 * fields back. Per-channel getters choose a field offset from the channel's kind through WordOf
 * and FieldOf, given a triple of offsets ordered input, output, effect, where an empty slot means
 * that kind lacks the field. FieldOf-based getters then return a value-initialised result instead
 * of reading. Multi-word values are decoded with the ReadFrom helpers of WordAndHalf, TwoWords and
 * TwoWordsAndHalf. The setters in this file only change the image and send no command.
 */
#include "protocol/LUnitControl.h"

#include "protocol/DefaultUnitImage.h"

#include <algorithm>

namespace Layout = UnitImageLayout;
namespace Effect = Layout::Effect;
namespace Settings = Layout::UnitSettings;

std::uint16_t LUnitControl::GetGain(int channel) const
{
    // The triple is ordered input, output, effect, and every kind has a gain field.
    return WordOf(channel, {Layout::Input::Gain, Layout::Output::Gain, Effect::Gain});
}

std::uint16_t LUnitControl::GetDelay(int channel) const
{
    // Only outputs carry a delay field, so the input and effect slots are empty.
    return WordOf(channel, {std::nullopt, Layout::Output::Delay, std::nullopt});
}

bool LUnitControl::IsPeqBandBypassed(int channel, int band) const
{
    // Each band owns one bit of the channel's 16-bit bypass mask, selected by band number; band 3
    // with a mask of 0x0008 yields true. Bands outside 0..BandCount(channel) report false rather
    // than testing a bit.
    return band >= 0 && band < BandCount(channel) && (Word(PeqBypassMaskOffset(channel)) >> band & 1) != 0;
}

WordAndHalf LUnitControl::GetPeqBand(int channel, int band) const
{
    // The range check runs before FieldOf is dereferenced, so out-of-range bands return a
    // value-initialised band.
    if (band < 0 || band >= BandCount(channel))
        return {};
    return WordAndHalf::ReadFrom(image, *FieldOf(channel, BandPlaces(band)));
}

WordAndHalf LUnitControl::GetDefaultPeqBand(int channel, int band) const
{
    if (band < 0 || band >= BandCount(channel))
        return {};
    // Uses the same offset as GetPeqBand but reads the factory image, letting callers compare a
    // band with its default.
    return WordAndHalf::ReadFrom(DefaultUnitImage(), *FieldOf(channel, BandPlaces(band)));
}

std::uint16_t LUnitControl::GetMatrix(int channel) const
{
    // The effect bus keeps its input mask as one byte, so only the low eight routing bits are
    // returned.
    if (KindOf(channel) == ChannelKind::Effect)
        return image[Layout::EffectField(Effect::InputMask)];
    return WordOf(channel, {std::nullopt, Layout::Output::Routing, std::nullopt});
}

TwoWords LUnitControl::GetCompressor(int channel) const
{
    const auto field = FieldOf(channel, {std::nullopt, Layout::Output::Compressor, Effect::Compressor});
    return field ? TwoWords::ReadFrom(image, *field) : TwoWords{};
}

WordAndHalf LUnitControl::GetGate(int input) const
{
    const auto field = FieldOf(input, {Layout::Input::Gate, std::nullopt, std::nullopt});
    return field ? WordAndHalf::ReadFrom(image, *field) : WordAndHalf{};
}

TwoWords LUnitControl::GetCutFilters(int channel) const
{
    const auto field = FieldOf(channel, {Layout::Input::CutFilters, Layout::Output::CutFilters, std::nullopt});
    return field ? TwoWords::ReadFrom(image, *field) : TwoWords{};
}

bool LUnitControl::GetPolarity(int channel) const
{
    return WordOf(channel, {Layout::Input::Polarity, Layout::Output::Polarity, std::nullopt}) != 0;
}

bool LUnitControl::IsMuted(int channel) const
{
    switch (KindOf(channel)) {
    case ChannelKind::Input:
    case ChannelKind::Output:
        // Inputs and outputs share one mute bitmask per side, and the bit is the channel's index
        // within that side.
        return (Word(SettingsField(channel, Settings::InputMute, Settings::OutputMute)) >> IndexInSide(channel) & 1) != 0;
    case ChannelKind::Effect:
        // The effect bus has a whole mute word, and any nonzero value counts as muted.
        return Word(Layout::Settings + Settings::EffectMute) != 0;
    case ChannelKind::None:
        break;
    }
    return false;
}

ChannelNameBytes LUnitControl::GetChannelName(int channel) const
{
    // Zero-filled so an unknown channel returns an all-zero name.
    ChannelNameBytes name{};
    if (KindOf(channel) != ChannelKind::None)
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(RecordOf(channel)), name.size(), name.begin());
    return name;
}

std::uint16_t LUnitControl::GetFbtLevel(int input) const
{
    return WordOf(input, {Layout::Input::FbtLevel, std::nullopt, std::nullopt});
}

bool LUnitControl::GetPhantom(int input) const
{
    // Phantom power is a single byte that exists only in input records; any other kind reports
    // false.
    return KindOf(input) == ChannelKind::Input && image[RecordOf(input) + Layout::Input::Phantom] != 0;
}

std::uint8_t LUnitControl::GetInputLevel(int input) const
{
    return KindOf(input) == ChannelKind::Input ? image[RecordOf(input) + Layout::Input::Level] : 0;
}

std::uint16_t LUnitControl::GetDelayUnit() const
{
    return Word(Layout::Settings + Settings::DelayUnit);
}

std::uint16_t LUnitControl::GetEqBypassMask(int channel) const
{
    switch (KindOf(channel)) {
    case ChannelKind::Input:
    case ChannelKind::Output:
        return Word(SettingsField(channel, Settings::InputEqBypass, Settings::OutputEqBypass));
    case ChannelKind::Effect:
        return Word(Layout::Settings + Settings::EffectEqBypass);
    case ChannelKind::None:
        break;
    }
    return 0;
}

std::uint8_t LUnitControl::GetEffectOn() const
{
    return image[Layout::EffectField(Effect::EffectOn)];
}

std::uint8_t LUnitControl::GetEffectVolume() const
{
    return image[Layout::EffectField(Effect::EffectVolume)];
}

std::uint8_t LUnitControl::GetCameraDefault() const
{
    return image[Layout::EffectField(Effect::CameraDefault)];
}

std::uint16_t LUnitControl::GetAutoMixSlope() const
{
    return Word(Layout::EffectField(Effect::AutoMixSlope));
}

TwoWordsAndHalf LUnitControl::GetAutoMix() const
{
    return TwoWordsAndHalf::ReadFrom(image, Layout::EffectField(Effect::AutoMix));
}

TwoWordsAndHalf LUnitControl::GetCameraTracking() const
{
    return TwoWordsAndHalf::ReadFrom(image, Layout::EffectField(Effect::CameraTracking));
}

WordAndHalf LUnitControl::GetAecParams() const
{
    return WordAndHalf::ReadFrom(image, Layout::EffectField(Effect::AecParams));
}

TwoWords LUnitControl::GetEchoParams() const
{
    return TwoWords::ReadFrom(image, Layout::EffectField(Effect::Echo));
}

TwoWords LUnitControl::GetReverbParams() const
{
    return TwoWords::ReadFrom(image, Layout::EffectField(Effect::Reverb));
}

std::uint16_t LUnitControl::GetTestSignal() const
{
    return Word(Layout::Settings + Settings::TestSignal);
}

std::uint16_t LUnitControl::GetTestFrequency() const
{
    return Word(Layout::Settings + Settings::TestFrequency);
}

std::uint16_t LUnitControl::GetWorkStatus() const
{
    return Word(Layout::Settings + Settings::WorkStatus);
}

std::uint32_t LUnitControl::GetSubCtrl(int selector) const
{
    // Selector 0 picks the input sub-control word; every other value picks the output one.
    return ReadU32(image, Layout::Settings + (selector == 0 ? Settings::InputSubCtrl : Settings::OutputSubCtrl));
}

std::uint32_t LUnitControl::GetGroupCtrl(int group) const
{
    // Out-of-range groups read as 0 instead of touching memory past the group table.
    if (group < 0 || group >= static_cast<int>(Layout::GroupEntryCount))
        return 0;
    const std::size_t entry = Layout::GroupEntryOffset(group);
    // Packs the entry's three bytes little-endian: volume 0x10, mute 0x01 and members 0x05 give
    // 0x00050110, the layout SetGroupCtrl unpacks.
    return image[entry + Layout::GroupEntry::Volume] | image[entry + Layout::GroupEntry::Mute] << 8 |
           static_cast<std::uint32_t>(image[entry + Layout::GroupEntry::Members]) << 16;
}

void LUnitControl::SetEchoParams(TwoWords echo)
{
    echo.WriteTo(image, Layout::EffectField(Effect::Echo));
}

void LUnitControl::SetReverbParams(TwoWords reverb)
{
    reverb.WriteTo(image, Layout::EffectField(Effect::Reverb));
}

// Follows the same field choice as GetEqBypassMask; channels of no kind are ignored.
void LUnitControl::SetEqBypassMask(int channel, std::uint16_t mask)
{
    switch (KindOf(channel)) {
    case ChannelKind::Input:
    case ChannelKind::Output:
        SetWord(SettingsField(channel, Settings::InputEqBypass, Settings::OutputEqBypass), mask);
        break;
    case ChannelKind::Effect:
        SetWord(Layout::Settings + Settings::EffectEqBypass, mask);
        break;
    case ChannelKind::None:
        break;
    }
}

// Only the image changes; no command reports the status to the processor.
void LUnitControl::SetWorkStatus(std::uint16_t status)
{
    SetWord(Layout::Settings + Settings::WorkStatus, status);
}
