/*
 * Changes one parameter in the image and then sends the matching command to the processor. Most
 * setters write through StoreForGroup or ForEachMember, which pick field offsets by channel kind
 * and may write the same value into more than one channel record. They send only when the store
 * succeeded. Sends normally go through SendUnlessRefreshing, which drops the command while the
 * host reports it is refreshing; phantom power, input level and echo-canceller parameters call
 * Send directly. Filter and EQ changes also mark the channel's response curve dirty on the host.
 */
#include "protocol/CommandCode.h"
#include "protocol/LUnitControl.h"

#include <algorithm>

namespace Layout = UnitImageLayout;
namespace Input = Layout::Input;
namespace Output = Layout::Output;
namespace Effect = Layout::Effect;
namespace Settings = Layout::UnitSettings;
namespace Code = CommandCode;

void LUnitControl::SendUnlessRefreshing(const LCmd& command, bool force)
{
    // While the host refreshes, the image still changes but nothing is sent.
    if (!host.IsRefreshing())
        Send(command, force);
}

CM_MCS_HIGH_PASS LUnitControl::HighPassCommand(int channel, std::uint32_t half) const
{
    // The 32-bit filter half splits into its high and low 16 bits: 0x00030050 becomes 3 and
    // 0x0050.
    return CM_MCS_HIGH_PASS(DeviceId(), static_cast<std::uint32_t>(channel), half >> 16, half & 0xFFFF);
}

CM_MCS_LOW_PASS LUnitControl::LowPassCommand(int channel, std::uint32_t half) const
{
    return CM_MCS_LOW_PASS(DeviceId(), static_cast<std::uint32_t>(channel), half >> 16, half & 0xFFFF);
}

void LUnitControl::SetGain(int channel, std::uint16_t gain)
{
    // The lambda gets the absolute image offset of the field, and the command is sent only when
    // StoreForGroup returns true.
    if (StoreForGroup(channel, {Input::Gain, Output::Gain, Effect::Gain}, [&](std::size_t at) { SetWord(at, gain); }))
        SendUnlessRefreshing(CM_MCS_GAIN(DeviceId(), channel, gain));
}

void LUnitControl::SetMute(int channel, std::uint8_t mute)
{
    switch (KindOf(channel)) {
    case ChannelKind::Input:
    case ChannelKind::Output:
        // Sets or clears the bits in MemberMask(channel) within the side's shared mute mask.
        SetMaskBits(SettingsField(channel, Settings::InputMute, Settings::OutputMute), MemberMask(channel), mute != 0);
        break;
    case ChannelKind::Effect:
        SetWord(Layout::Settings + Settings::EffectMute, mute);
        break;
    case ChannelKind::None:
        // Unknown channels return here, so no mute command is sent for them.
        return;
    }
    SendUnlessRefreshing(CM_MCS_MUTE(DeviceId(), channel, mute));
}

void LUnitControl::SetPolarity(int channel, std::uint8_t polarity)
{
    if (StoreForGroup(channel, {Input::Polarity, Output::Polarity, std::nullopt},
                      [&](std::size_t at) { SetWord(at, polarity); }))
        SendUnlessRefreshing(CM_MCS_POLARITY(DeviceId(), channel, polarity));
}

void LUnitControl::SetDelay(int channel, std::uint16_t samples)
{
    const ChannelKind kind = KindOf(channel);
    // Only inputs and outputs pass; the send below does not depend on StoreForGroup's result.
    if (kind != ChannelKind::Input && kind != ChannelKind::Output)
        return;
    StoreForGroup(channel, {std::nullopt, Output::Delay, std::nullopt}, [&](std::size_t at) { SetWord(at, samples); });
    SendUnlessRefreshing(CM_MCS_DELAY(DeviceId(), channel, samples));
}

void LUnitControl::SetPeqBand(int channel, int band, WordAndHalf peqBand, std::uint8_t bypass)
{
    if (band < 0 || band >= BandCount(channel))
        return;
    const std::size_t bypassMask = PeqBypassMaskOffset(channel);
    // Band 2 with a nonzero bypass sets bit 0x0004 in the channel's mask; zero clears it.
    SetMaskBits(bypassMask, 1u << band, bypass != 0);
    StoreForGroup(channel, BandPlaces(band), [&](std::size_t at) { peqBand.WriteTo(image, at); });
    if (KindOf(channel) != ChannelKind::Effect)
        ForEachMember(channel, [&](int member) { SetWord(PeqBypassMaskOffset(member), Word(bypassMask)); });
    SendUnlessRefreshing(CM_MCS_PEQ(DeviceId(), channel, band, peqBand.w, peqBand.h, bypass));
    // The EQ curve depends on this band, so the host redraws it.
    host.MarkCurveDirty(channel);
}

void LUnitControl::SetHighPass(int channel, TwoWords cutFilters)
{
    if (!StoreForGroup(channel, {Input::CutFilters, Output::CutFilters, std::nullopt},
                       [&](std::size_t at) { WriteU32(image, at + Layout::CutFilter::HighPassType, cutFilters.w0); }))
        return;
    SendUnlessRefreshing(HighPassCommand(channel, cutFilters.w0));
    host.MarkCurveDirty(channel);
}

void LUnitControl::SetLowPass(int channel, TwoWords cutFilters)
{
    if (!StoreForGroup(channel, {Input::CutFilters, Output::CutFilters, std::nullopt},
                       [&](std::size_t at) { WriteU32(image, at + Layout::CutFilter::LowPassType, cutFilters.w1); }))
        return;
    SendUnlessRefreshing(LowPassCommand(channel, cutFilters.w1));
    host.MarkCurveDirty(channel);
}

void LUnitControl::SetGate(int input, WordAndHalf gate)
{
    // Only inputs have a gate field, so other kinds store and send nothing.
    if (StoreForGroup(input, {Input::Gate, std::nullopt, std::nullopt}, [&](std::size_t at) { gate.WriteTo(image, at); }))
        SendUnlessRefreshing(CM_MCS_GATE(DeviceId(), input, gate.w, gate.h));
}

void LUnitControl::SetCompressor(int channel, TwoWords compressor)
{
    // Outputs and the effect bus have compressors; inputs do not.
    if (StoreForGroup(channel, {std::nullopt, Output::Compressor, Effect::Compressor},
                      [&](std::size_t at) { compressor.WriteTo(image, at); }))
        SendUnlessRefreshing(CM_MCS_COMP(DeviceId(), channel, compressor.w0, compressor.w1));
}

void LUnitControl::SetFbtLevel(int channel, std::uint8_t level)
{
    if (KindOf(channel) == ChannelKind::None)
        return;
    // The 8-bit level is stored widened into a word field.
    StoreForGroup(channel, {Input::FbtLevel, std::nullopt, std::nullopt}, [&](std::size_t at) { SetWord(at, level); });
    SendUnlessRefreshing(CM_MCS_CMD(DeviceId(), Code::CM_MCS_FBT_LEVEL, channel, level));
}

// Phantom power and the input level reach the processor even while the window refreshes.
void LUnitControl::SetPhantom(int input, std::uint8_t phantom)
{
    if (StoreForGroup(input, {Input::Phantom, std::nullopt, std::nullopt}, [&](std::size_t at) { image[at] = phantom; }))
        Send(CM_MCS_CMD(DeviceId(), Code::CM_MCS_PHANTOM, input, image[RecordOf(input) + Input::Phantom]), false);
}

void LUnitControl::SetInputLevel(int input, std::uint8_t level)
{
    if (KindOf(input) != ChannelKind::Input)
        return;
    ForEachMember(input, [&](int member) {
        const std::size_t record = RecordOf(member);
        image[record + Input::Level] = level;
        // A level of 0 also turns phantom power off in each member's record; no separate phantom
        // command is sent.
        if (level == 0)
            image[record + Input::Phantom] = 0;
    });
    Send(CM_MCS_CMD(DeviceId(), Code::CM_MCS_INPUT_LEVEL, input, image[RecordOf(input) + Input::Level]), false);
}

void LUnitControl::SetMatrix(int channel, std::uint16_t mask)
{
    switch (KindOf(channel)) {
    case ChannelKind::Output:
        // Outputs keep the full 16-bit routing mask.
        SetWord(RecordOf(channel) + Output::Routing, mask);
        break;
    case ChannelKind::Effect:
        // The effect bus stores only the low byte of the mask.
        image[Layout::EffectField(Effect::InputMask)] = static_cast<std::uint8_t>(mask);
        for (const std::size_t block : {Effect::AutoMix, Effect::CameraTracking}) {
            const std::size_t inputs = Layout::EffectField(block + Layout::MixGate::InputMask);
            // Clears inputs no longer routed to the effect bus from the automix and
            // camera-tracking input masks: 0x00FF masked with 0x000F leaves 0x000F.
            SetWord(inputs, Word(inputs) & mask);
        }
        break;
    default:
        // Inputs and unknown channels return without sending.
        return;
    }
    SendUnlessRefreshing(CM_MCS_MATRIX(DeviceId(), channel, mask));
}

void LUnitControl::SetLinkGroup(int channel, std::uint16_t mask)
{
    const auto field = FieldOf(channel, {Input::LinkMask, Output::LinkMask, std::nullopt});
    if (!field)
        return;
    SetWord(*field, mask);
    // The word keeps all 16 bits, but only the low byte is sent.
    SendUnlessRefreshing(CM_MCS_CMD(DeviceId(), Code::CM_MCS_LINK, channel, mask & 0xFF), Forced);
}

void LUnitControl::SetChannelName(int channel, const ChannelNameBytes& name)
{
    if (KindOf(channel) == ChannelKind::None)
        return;
    // Written at the start of the record, where GetChannelName reads it.
    std::copy(name.begin(), name.end(), image.begin() + static_cast<std::ptrdiff_t>(RecordOf(channel)));
    SendUnlessRefreshing(CM_MCS_CHANNEL_NAME(DeviceId(), channel, name), Forced);
}

void LUnitControl::SetDelayUnit(std::uint16_t unit)
{
    SetWord(Layout::Settings + Settings::DelayUnit, unit);
    SendUnlessRefreshing(CM_MCS_DELAYUNIT(DeviceId(), unit));
}

void LUnitControl::SetSubCtrl(int selector, std::uint32_t word)
{
    // Selector 0 writes the input sub-control word; any other value writes the output one.
    WriteU32(image, Layout::Settings + (selector == 0 ? Settings::InputSubCtrl : Settings::OutputSubCtrl), word);
    SendUnlessRefreshing(CM_MCS_DSP_SUB_CTRL(DeviceId(), static_cast<std::uint32_t>(selector), word));
}

void LUnitControl::SetGroupCtrl(int group, std::uint32_t word)
{
    if (group < 0 || group >= static_cast<int>(Layout::GroupEntryCount))
        return;
    const std::size_t entry = Layout::GroupEntryOffset(group);
    // Unpacks the same byte order GetGroupCtrl packs: bits 0-7 volume, 8-15 mute, 16-23 members;
    // bits 24-31 are not stored.
    image[entry + Layout::GroupEntry::Volume] = static_cast<std::uint8_t>(word);
    image[entry + Layout::GroupEntry::Mute] = static_cast<std::uint8_t>(word >> 8);
    image[entry + Layout::GroupEntry::Members] = static_cast<std::uint8_t>(word >> 16);
    SendUnlessRefreshing(CM_MCS_GROUP_CTRL(DeviceId(), static_cast<std::uint32_t>(group), word));
}

void LUnitControl::SetEffectOutput(std::uint8_t effectOn, std::uint8_t volume)
{
    image[Layout::EffectField(Effect::EffectOn)] = effectOn;
    image[Layout::EffectField(Effect::EffectVolume)] = volume;
    SendUnlessRefreshing(CM_MCS_CMD(DeviceId(), Code::CM_MCS_EFFECT_OUTPUT, effectOn, volume));
}

void LUnitControl::SetAutoMix(TwoWordsAndHalf block)
{
    // Both auto-mix and camera tracking use the mix-gate command, told apart by their block
    // number.
    block.WriteTo(image, Layout::EffectField(Effect::AutoMix));
    SendUnlessRefreshing(CM_MCS_MIX_GATE(DeviceId(), ChannelIndex::AutoMixBlock, block.w0, block.w1, block.h));
}

void LUnitControl::SetCameraTracking(TwoWordsAndHalf block)
{
    block.WriteTo(image, Layout::EffectField(Effect::CameraTracking));
    SendUnlessRefreshing(CM_MCS_MIX_GATE(DeviceId(), ChannelIndex::CameraBlock, block.w0, block.w1, block.h));
}

void LUnitControl::SetAutoMixSlope(std::uint16_t slope)
{
    SetWord(Layout::EffectField(Effect::AutoMixSlope), slope);
    SendUnlessRefreshing(CM_MCS_CMD(DeviceId(), Code::CM_MCS_AUTOMIX_SLOPE, slope));
}

void LUnitControl::SetCameraDefault(std::uint8_t input)
{
    image[Layout::EffectField(Effect::CameraDefault)] = input;
    SendUnlessRefreshing(CM_MCS_CMD(DeviceId(), Code::CM_MCS_CAMERA_DEFAULT, input));
}

// The echo canceller's bypass (type 6) lives only in the processor.
void LUnitControl::SetAecParam(std::uint16_t type, std::uint8_t value)
{
    if (type < Effect::AecParamCount)
        image[Layout::EffectField(Effect::AecParams + type)] = value;
    Send(CM_MCS_CMD(DeviceId(), Code::CM_MCS_AEC_PARAM, type, value), false);
}
