/*
 * Keeps the editor's byte image of the processor's parameters and finds each field in it: a
 * channel number picks an input, output or effect-bus record, and a per-kind place table adds the
 * field's offset within that record. Link masks stored in the image decide which channels an edit
 * reaches. A channel copy moves a span of record bytes plus the channel's bits in the shared
 * settings masks. Preset-stored flags are kept beside the image, and the current preset name
 * inside it.
 */
#include "protocol/LUnitControl.h"

#include "protocol/DefaultUnitImage.h"

#include <algorithm>

namespace Layout = UnitImageLayout;

LUnitControl::LUnitControl(ModelHost& host, PresetNameLists& presetLists) : host(host), presetLists(presetLists)
{
    LoadDefaults();
}

void LUnitControl::LoadDefaults()
{
    image = DefaultUnitImage();
}

std::size_t LUnitControl::RecordOf(int channel)
{
    // FieldOf returns early for no channel, so from there only the effect bus reaches this branch.
    switch (KindOf(channel)) {
    case ChannelKind::Input:
        return Layout::InputOffset(IndexInSide(channel));
    case ChannelKind::Output:
        return Layout::OutputOffset(IndexInSide(channel));
    default:
        return Layout::EffectRecord;
    }
}

std::optional<std::size_t> LUnitControl::FieldOf(int channel, const FieldPlaces& places)
{
    std::optional<std::size_t> field;
    switch (KindOf(channel)) {
    case ChannelKind::Input:
        field = places.input;
        break;
    case ChannelKind::Output:
        field = places.output;
        break;
    case ChannelKind::Effect:
        field = places.effect;
        break;
    case ChannelKind::None:
        return std::nullopt;
    }
    // A kind that lacks the field, such as the effect bus for the link mask, gives no offset.
    if (!field)
        return std::nullopt;
    return RecordOf(channel) + *field;
}

LUnitControl::FieldPlaces LUnitControl::BandPlaces(int band)
{
    // Bands lie back to back, so band 2 starts two band sizes past each kind's first band; band
    // must stay below the channel's BandCount to remain inside its record.
    const std::size_t offset = Layout::PeqBandSize * static_cast<std::size_t>(band);
    return {Layout::Input::PeqBands + offset, Layout::Output::PeqBands + offset, Layout::Effect::PeqBands + offset};
}

int LUnitControl::BandCount(int channel)
{
    switch (KindOf(channel)) {
    case ChannelKind::Input:
        return Layout::Input::BandCount;
    case ChannelKind::Output:
        return Layout::Output::BandCount;
    case ChannelKind::Effect:
        return Layout::Effect::BandCount;
    case ChannelKind::None:
        break;
    }
    return 0;
}

std::size_t LUnitControl::SettingsField(int channel, std::size_t inputField, std::size_t outputField)
{
    // Any channel that is not an input, the effect bus included, gets the output field.
    return Layout::Settings + (KindOf(channel) == ChannelKind::Input ? inputField : outputField);
}

std::size_t LUnitControl::PeqBypassMaskOffset(int channel)
{
    namespace Settings = Layout::UnitSettings;
    if (KindOf(channel) == ChannelKind::Effect)
        return Layout::Settings + Settings::EffectPeqBypass;
    // Each input or output has its own 16-bit word; an output with index 3 in its side lies 6
    // bytes past the first output word.
    return SettingsField(channel, Settings::InputPeqBypass, Settings::OutputPeqBypass) +
           2 * static_cast<std::size_t>(IndexInSide(channel));
}

std::uint16_t LUnitControl::WordOf(int channel, const FieldPlaces& places) const
{
    const auto field = FieldOf(channel, places);
    // An absent field reads as 0.
    return field ? Word(*field) : 0;
}

void LUnitControl::SetMaskBits(std::size_t offset, std::uint32_t bits, bool set)
{
    const std::uint32_t mask = Word(offset);
    // Example: mask 0x0005 with bits 0x0002 gives 0x0007 when set and 0x0005 when cleared.
    SetWord(offset, set ? mask | bits : mask & ~bits);
}

MutablePresetRecordView LUnitControl::PresetRecordBytes()
{
    return MutablePresetRecordView(image.data() + Layout::PresetRecord, Layout::PresetRecordSize);
}

std::uint16_t LUnitControl::GetLinkMask(int channel) const
{
    return WordOf(channel, {Layout::Input::LinkMask, Layout::Output::LinkMask, std::nullopt});
}

// A channel whose own bit is set leads its mask's group; any other belongs to the group of
// the first lower channel whose mask holds it, or else to its own mask.
std::uint16_t LUnitControl::GetLinkGroup(int channel) const
{
    const ChannelKind kind = KindOf(channel);
    if (kind != ChannelKind::Input && kind != ChannelKind::Output)
        return 0;
    const int k = IndexInSide(channel);
    // For output 11, k is 3 and bit is 0x08; the loop then checks outputs 8 to 10.
    const std::uint32_t bit = 1u << k;
    const std::uint16_t own = GetLinkMask(channel);
    // A set own bit makes this channel a group leader whose mask is the group.
    if (own & bit)
        return own;
    for (int lower = channel - k; lower < channel; ++lower) {
        const std::uint16_t mask = GetLinkMask(lower);
        if (mask & bit)
            return mask;
    }
    // No lower mask claims it, so its own mask, possibly 0, is its group.
    return own;
}

// The edited channel always takes its own edit, even when no group holds it, so that the
// model keeps what the processor is sent. The effect bus and unknown channels have no members.
std::uint16_t LUnitControl::MemberMask(int channel) const
{
    const ChannelKind kind = KindOf(channel);
    if (kind != ChannelKind::Input && kind != ChannelKind::Output)
        return 0;
    // Example: input 2 with a group of 0x0003 gives 0x0007, so the edit also reaches input 2.
    return static_cast<std::uint16_t>(GetLinkGroup(channel) | 1u << IndexInSide(channel));
}

// The link mask stays: copying it would make the destination store its later edits into the
// source's group.
void LUnitControl::CopyChannel(int source, int destination)
{
    namespace Settings = Layout::UnitSettings;
    const ChannelKind kind = KindOf(source);
    if (source == destination || kind != KindOf(destination) ||
        (kind != ChannelKind::Input && kind != ChannelKind::Output))
        return;

    const bool input = kind == ChannelKind::Input;
    // The half-open span from first up to the link mask is copied, so the link mask and every byte
    // after it stay.
    const std::size_t first = input ? Layout::Input::Phantom : Layout::Output::CutFilters;
    const std::size_t end = input ? Layout::Input::LinkMask : Layout::Output::LinkMask;
    const auto from = image.begin() + static_cast<std::ptrdiff_t>(RecordOf(source));
    std::copy(from + first, from + end, image.begin() + static_cast<std::ptrdiff_t>(RecordOf(destination) + first));

    // The band-bypass word belongs to one channel, so it is copied whole.
    SetWord(PeqBypassMaskOffset(destination), Word(PeqBypassMaskOffset(source)));
    const std::uint32_t sourceBit = 1u << IndexInSide(source);
    const std::uint32_t destinationBit = 1u << IndexInSide(destination);
    // Mute and whole-EQ bypass keep one bit per channel in masks shared by a side, so only the
    // destination's bit is set or cleared to match the source's.
    for (const std::size_t mask : {SettingsField(source, Settings::InputMute, Settings::OutputMute),
                                   SettingsField(source, Settings::InputEqBypass, Settings::OutputEqBypass)})
        SetMaskBits(mask, destinationBit, (Word(mask) & sourceBit) != 0);
}

void LUnitControl::ApplyPresetFlags(std::span<const std::uint8_t> payload)
{
    // A short payload is ignored as a whole, leaving every flag as it was.
    if (payload.size() < presetStored.size())
        return;
    // Only the first flag-count bytes are read; a byte equal to StoredFlag marks a preset stored,
    // and any other value clears the mark.
    std::transform(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(presetStored.size()),
                   presetStored.begin(), [](std::uint8_t flag) { return flag == PresetStreamLayout::StoredFlag; });
}

bool LUnitControl::IsPresetStored(int index) const
{
    // Indices outside the preset range read as not stored instead of indexing past the flags.
    return index >= 0 && index < ChannelIndex::PresetCount && presetStored[static_cast<std::size_t>(index)];
}

void LUnitControl::MarkPresetStored(int index)
{
    if (index >= 0 && index < ChannelIndex::PresetCount)
        presetStored[static_cast<std::size_t>(index)] = true;
}

void LUnitControl::ApplyPresetName(std::span<const std::uint8_t> name)
{
    if (name.size() < Layout::PresetNameSize)
        return;
    // Bytes past the name size are ignored.
    std::copy_n(name.begin(), Layout::PresetNameSize, image.begin() + Layout::PresetName);
}

PresetNameBytes LUnitControl::GetPresetName() const
{
    PresetNameBytes name;
    std::copy_n(image.begin() + Layout::PresetName, name.size(), name.begin());
    return name;
}
