/*
 * Byte offsets and sizes of the 1302-byte unit image: a 24-byte group table of eight 3-byte
 * entries, then the 1278-byte preset record. That record holds the 14-byte preset name, the input
 * records, one effect record, the output records and a settings block. Field offsets in each
 * namespace count from the start of their record, and the offset functions turn a channel index
 * into an absolute image offset. The static_asserts check that records and fields follow one
 * another without gaps, so changing a size fails to compile until the dependent offsets agree.
 */
#pragma once

#include "protocol/ChannelIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Byte layout of the unit image: the group-control table followed by one preset record.
// The channel records have the same layout in the processor's preset streams and in the files.
namespace UnitImageLayout {

// 24 bytes of group table plus 1278 bytes of preset record.
inline constexpr std::size_t ImageSize = 1302;

inline constexpr std::size_t GroupTable = 0;
inline constexpr std::size_t GroupEntrySize = 3;
inline constexpr std::size_t GroupEntryCount = 8;
// Eight entries of three bytes give 24 bytes, which is where the preset record starts.
inline constexpr std::size_t GroupTableSize = GroupEntrySize * GroupEntryCount;
namespace GroupEntry {
inline constexpr std::size_t Volume = 0;
inline constexpr std::size_t Mute = 1;
// Entry fields count from the entry's start: group 2's mute is byte GroupEntryOffset(2) + Mute =
// 7.
inline constexpr std::size_t Members = 2;
} // namespace GroupEntry

inline constexpr std::size_t PresetRecord = 24;
inline constexpr std::size_t PresetRecordSize = 1278;
// The name sits 2 bytes into the preset record and ends at 40, where the first input record
// starts.
inline constexpr std::size_t PresetName = 26;
inline constexpr std::size_t PresetNameSize = 14;
// Every record starts with its name, and in each record the next field starts at byte 8.
inline constexpr std::size_t ChannelNameSize = 8;

inline constexpr std::size_t InputRecords = 40;
// Input 3 starts at 40 + 62 * 3 = 226 and its gain at 226 + 56 = 282.
inline constexpr std::size_t InputRecordSize = 62;
namespace Input {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Phantom = 8;
inline constexpr std::size_t Level = 9;
inline constexpr std::size_t FbtLevel = 10;
inline constexpr std::size_t Gate = 12;
// Five 6-byte bands from 18 end at 48, where the cut filters start.
inline constexpr std::size_t PeqBands = 18;
inline constexpr std::size_t CutFilters = 48;
inline constexpr std::size_t Gain = 56;
inline constexpr std::size_t Polarity = 58;
inline constexpr std::size_t LinkMask = 60;
inline constexpr int BandCount = 5;
} // namespace Input

// The single effect record follows the eight input records: 40 + 62 * 8 = 536.
inline constexpr std::size_t EffectRecord = 536;
inline constexpr std::size_t EffectRecordSize = 96;
namespace Effect {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t InputMask = 8;
inline constexpr std::size_t EffectOn = 9;
inline constexpr std::size_t EffectVolume = 10;
inline constexpr std::size_t CameraDefault = 11;
inline constexpr std::size_t AutoMixSlope = 12;
// AutoMix and CameraTracking are each a 10-byte mix gate; the auto-mix input mask is at
// EffectField(AutoMix + MixGate::InputMask) = 536 + 14 + 6 = 556.
inline constexpr std::size_t AutoMix = 14;
inline constexpr std::size_t CameraTracking = 24;
inline constexpr std::size_t PeqBands = 34;
inline constexpr std::size_t Echo = 64;
inline constexpr std::size_t Reverb = 72;
inline constexpr std::size_t Compressor = 80;
// Six AEC bytes from 88 end at 94, where the 2-byte gain closes the 96-byte record.
inline constexpr std::size_t AecParams = 88;
inline constexpr std::size_t Gain = 94;
inline constexpr int BandCount = 5;
inline constexpr int AecParamCount = 6;
} // namespace Effect

// Output 7, the last, starts at 632 + 76 * 7 = 1164 and ends at 1240, where the settings start.
inline constexpr std::size_t OutputRecords = 632;
inline constexpr std::size_t OutputRecordSize = 76;
namespace Output {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Routing = 8;
inline constexpr std::size_t CutFilters = 10;
inline constexpr std::size_t PeqBands = 18;
inline constexpr std::size_t Compressor = 60;
inline constexpr std::size_t Gain = 68;
inline constexpr std::size_t Polarity = 70;
inline constexpr std::size_t Delay = 72;
inline constexpr std::size_t LinkMask = 74;
// Seven 6-byte bands from 18 end at 60, where the compressor starts.
inline constexpr int BandCount = 7;
} // namespace Output

// The settings block runs from 1240 to 1302, the end of the image.
inline constexpr std::size_t Settings = 1240;
inline constexpr std::size_t SettingsSize = 62;
namespace UnitSettings {
inline constexpr std::size_t InputMute = 0;
inline constexpr std::size_t EffectMute = 2;
inline constexpr std::size_t OutputMute = 4;
// Two bytes per channel: the input table runs from 6 to 22 and the output table from 24 to 40.
inline constexpr std::size_t InputPeqBypass = 6;
inline constexpr std::size_t EffectPeqBypass = 22;
inline constexpr std::size_t OutputPeqBypass = 24;
inline constexpr std::size_t InputSubCtrl = 40;
inline constexpr std::size_t OutputSubCtrl = 44;
inline constexpr std::size_t TestSignal = 48;
inline constexpr std::size_t TestFrequency = 50;
inline constexpr std::size_t DelayUnit = 52;
inline constexpr std::size_t WorkStatus = 54;
inline constexpr std::size_t InputEqBypass = 56;
inline constexpr std::size_t EffectEqBypass = 58;
inline constexpr std::size_t OutputEqBypass = 60;
} // namespace UnitSettings

// Records inside the channel records; 16-bit fields unless marked.
inline constexpr std::size_t PeqBandSize = 6;
namespace PeqBand {
inline constexpr std::size_t Gain = 0;
inline constexpr std::size_t Frequency = 2;
inline constexpr std::size_t Q = 4;    // one byte
inline constexpr std::size_t Type = 5; // one byte
} // namespace PeqBand
inline constexpr std::size_t CutFilterSize = 8;
namespace CutFilter {
inline constexpr std::size_t HighPassType = 0;
inline constexpr std::size_t HighPassFrequency = 2;
inline constexpr std::size_t LowPassType = 4;
inline constexpr std::size_t LowPassFrequency = 6;
} // namespace CutFilter
inline constexpr std::size_t GateSize = 6;
namespace Gate {
inline constexpr std::size_t Attack = 0;
inline constexpr std::size_t Release = 2;
inline constexpr std::size_t Threshold = 4;
} // namespace Gate
inline constexpr std::size_t CompressorSize = 8;
inline constexpr std::size_t MixGateSize = 10;
namespace MixGate {
inline constexpr std::size_t InputMask = 6;
} // namespace MixGate
inline constexpr std::size_t EchoSize = 8;
inline constexpr std::size_t ReverbSize = 8;

// Group 7, the last, starts at 21 and ends at 24.
constexpr std::size_t GroupEntryOffset(int group)
{
    return GroupTable + GroupEntrySize * static_cast<std::size_t>(group);
}

constexpr std::size_t InputOffset(int input)
{
    return InputRecords + InputRecordSize * static_cast<std::size_t>(input);
}

constexpr std::size_t OutputOffset(int output)
{
    return OutputRecords + OutputRecordSize * static_cast<std::size_t>(output);
}

// Effect fields need no index: EffectField(Effect::Gain) is 536 + 94 = 630.
constexpr std::size_t EffectField(std::size_t field)
{
    return EffectRecord + field;
}

// Record order inside the preset record, with nothing between or after the records.
static_assert(GroupTable + GroupTableSize == PresetRecord);
static_assert(PresetRecord + PresetRecordSize == ImageSize);
static_assert(PresetName == PresetRecord + 2 && PresetName + PresetNameSize == InputRecords);
// With 62-byte input records between 40 and 536, and 76-byte output records between 632 and 1240,
// these hold only for eight channels per side.
static_assert(InputOffset(ChannelIndex::ChannelsPerSide) == EffectRecord);
static_assert(EffectRecord + EffectRecordSize == OutputRecords);
static_assert(OutputOffset(ChannelIndex::ChannelsPerSide) == Settings);
static_assert(Settings + SettingsSize == ImageSize);

// Field order inside each record.
static_assert(Input::Gate + GateSize == Input::PeqBands);
static_assert(Input::PeqBands + PeqBandSize * Input::BandCount == Input::CutFilters);
static_assert(Input::CutFilters + CutFilterSize == Input::Gain);
static_assert(Input::LinkMask + 2 == InputRecordSize);
static_assert(Effect::AutoMix + MixGateSize == Effect::CameraTracking);
static_assert(Effect::CameraTracking + MixGateSize == Effect::PeqBands);
static_assert(Effect::PeqBands + PeqBandSize * Effect::BandCount == Effect::Echo);
static_assert(Effect::Echo + EchoSize == Effect::Reverb && Effect::Reverb + ReverbSize == Effect::Compressor);
static_assert(Effect::Compressor + CompressorSize == Effect::AecParams);
static_assert(Effect::AecParams + Effect::AecParamCount == Effect::Gain && Effect::Gain + 2 == EffectRecordSize);
static_assert(Output::Routing + 2 == Output::CutFilters && Output::CutFilters + CutFilterSize == Output::PeqBands);
static_assert(Output::PeqBands + PeqBandSize * Output::BandCount == Output::Compressor);
static_assert(Output::Compressor + CompressorSize == Output::Gain);
static_assert(Output::LinkMask + 2 == OutputRecordSize);
static_assert(UnitSettings::InputPeqBypass + 2 * ChannelIndex::ChannelsPerSide == UnitSettings::EffectPeqBypass);
static_assert(UnitSettings::OutputPeqBypass + 2 * ChannelIndex::ChannelsPerSide == UnitSettings::InputSubCtrl);
static_assert(UnitSettings::OutputEqBypass + 2 == SettingsSize);

} // namespace UnitImageLayout

using UnitImageBytes = std::array<std::uint8_t, UnitImageLayout::ImageSize>;
