#pragma once

#include "protocol/UnitImageLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// A preset as a preset file carries it: the preset record from the name to the sub-control
// words, with the four single bytes effect bus +8 to +11 each widened to a 16-bit field.
namespace PresetBodyLayout {

inline constexpr std::size_t BodySize = 1266;
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Inputs = 14;
inline constexpr std::size_t EffectName = 510;
inline constexpr std::size_t EffectInputMask = 518;
inline constexpr std::size_t EffectOn = 520;
inline constexpr std::size_t EffectVolume = 522;
inline constexpr std::size_t CameraDefault = 524;
inline constexpr std::size_t EffectRest = 526;
inline constexpr std::size_t Outputs = 610;
inline constexpr std::size_t Settings = 1218;
// Unit settings +0 to +47 travel in the body; the rest only in a stream's tail.
inline constexpr std::size_t CarriedSettingsSize = 48;

static_assert(Settings + CarriedSettingsSize == BodySize);

} // namespace PresetBodyLayout

// The processor's transfer form of a preset: used flag, a spare byte, the body, and the
// unit settings the body leaves out.
namespace PresetStreamLayout {

inline constexpr std::size_t StreamSize = 1282;
inline constexpr std::size_t UsedFlag = 0;
inline constexpr std::size_t Body = 2;
inline constexpr std::size_t TrailingSettings = Body + PresetBodyLayout::BodySize;
inline constexpr std::size_t TrailingSettingsSize = UnitImageLayout::SettingsSize - PresetBodyLayout::CarriedSettingsSize;
inline constexpr std::uint8_t StoredFlag = 0xFF;
// An uploaded preset keeps stream bytes 0 to 1277; the rest is never written back.
inline constexpr std::size_t KeptSize = 1278;

static_assert(TrailingSettings + TrailingSettingsSize == StreamSize);

} // namespace PresetStreamLayout

using PresetBodyBytes = std::array<std::uint8_t, PresetBodyLayout::BodySize>;
using PresetRecordView = std::span<const std::uint8_t, UnitImageLayout::PresetRecordSize>;
using MutablePresetRecordView = std::span<std::uint8_t, UnitImageLayout::PresetRecordSize>;

PresetBodyBytes BodyFromRecord(PresetRecordView record);

// Writes every record field the body carries; a widened byte keeps its low half.
void StoreBodyInRecord(std::span<const std::uint8_t, PresetBodyLayout::BodySize> body, MutablePresetRecordView record);
