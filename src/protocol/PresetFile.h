#pragma once

#include "protocol/ChannelIndex.h"
#include "protocol/LCmd.h"
#include "protocol/PresetBody.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Preset files (.prs) and unit files (.unt) as bytes; opening and writing the files is the caller's.

inline constexpr std::string_view FileSignature = "***ZPT550V010***";
inline constexpr std::string_view LineEnd = "\r\n";

namespace PresetFileLayout {
inline constexpr std::size_t Body = FileSignature.size();
inline constexpr std::size_t FileSize = Body + PresetBodyLayout::BodySize + LineEnd.size();
} // namespace PresetFileLayout

namespace UnitFileLayout {
inline constexpr std::size_t SystemBlock = FileSignature.size();
inline constexpr std::size_t SystemBlockSize = 19;
inline constexpr std::size_t Records = SystemBlock + SystemBlockSize;
// A record is the preset number and the first 1277 bytes of the preset's stream.
inline constexpr std::size_t RecordSize = 1278;
inline constexpr std::size_t RecordStride = RecordSize + LineEnd.size();
inline constexpr std::size_t FileSize = Records + RecordStride * ChannelIndex::PresetCount;
// The last record's line end may be missing; nothing else may.
inline constexpr std::size_t MinimumSize = FileSize - LineEnd.size();
inline constexpr std::uint8_t NotStoredFill = 0x64;
} // namespace UnitFileLayout

using SystemBlockBytes = std::array<std::uint8_t, UnitFileLayout::SystemBlockSize>;
using UnitRecordBytes = std::array<std::uint8_t, UnitFileLayout::RecordSize>;
// A preset uploaded from the processor: its number, then the kept stream bytes.
using PresetSlotBytes = std::array<std::uint8_t, 1 + PresetStreamLayout::KeptSize>;
using PresetFlags = std::array<bool, ChannelIndex::PresetCount>;
using PresetSlots = std::array<PresetSlotBytes, ChannelIndex::PresetCount>;

// The body of a preset file: exactly FileSize bytes beginning with the signature. The line end
// is not checked. Anything else gives nothing.
std::optional<PresetBodyBytes> ParsePresetFile(std::span<const std::uint8_t> file);

struct UnitFileContents {
    SystemBlockBytes systemBlock{};
    std::array<UnitRecordBytes, ChannelIndex::PresetCount> records{};
};

// A unit file of at least MinimumSize bytes beginning with the signature; bytes beyond the
// last record are ignored. Anything else gives nothing.
std::optional<UnitFileContents> ParseUnitFile(std::span<const std::uint8_t> file);

// The FileSize bytes of a unit file: a stored preset's slot, an empty preset's filler record.
BSTM BuildUnitFile(const SystemBlockBytes& systemBlock, const PresetFlags& stored, const PresetSlots& slots);
