#pragma once

#include "simulator/Frame.h"
#include "simulator/UnitImage.h"

#include <span>

// A preset as the processor transfers it: used flag, a spare byte, the preset body (the
// record from its name on, with the four single effect-bus bytes widened to 16 bits) and
// the last 14 bytes of the unit settings.
namespace zpt550sim {

inline constexpr std::size_t StreamSize = 1282;
inline constexpr std::size_t ChunkSize = 50;
inline constexpr std::size_t ChunkCount = 26;
inline constexpr std::uint8_t StoredFlag = 0xFF;
inline constexpr std::size_t StreamNameOffset = 2;

// The stream of the preset record held in the image.
Bytes RecordToStream(const UnitImage& image);

// Writes a stream (at least StreamSize bytes) into the image's preset record.
void StreamToRecord(std::span<const std::uint8_t> stream, UnitImage& image);

// The 50 bytes of chunk k; bytes past the stream's end are 0.
Bytes StreamChunk(std::span<const std::uint8_t> stream, std::size_t k);

} // namespace zpt550sim
