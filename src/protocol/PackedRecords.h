#pragma once

#include "protocol/LittleEndian.h"

#include <cstddef>
#include <cstdint>
#include <span>

// Records passed by value between the model, the editors and the command classes: the
// record's bytes read as little-endian words, so two 16-bit fields share a word with the
// lower offset in the low half.

// Cut filters, compressor, echo, reverb: 8 bytes.
struct TwoWords {
    std::uint32_t w0 = 0;
    std::uint32_t w1 = 0;

    static TwoWords ReadFrom(std::span<const std::uint8_t> bytes, std::size_t offset)
    {
        return {ReadU32(bytes, offset), ReadU32(bytes, offset + 4)};
    }
    void WriteTo(std::span<std::uint8_t> bytes, std::size_t offset) const
    {
        WriteU32(bytes, offset, w0);
        WriteU32(bytes, offset + 4, w1);
    }
    bool operator==(const TwoWords&) const = default;
};

// Gate (attack | release << 16, threshold), EQ band (gain | frequency << 16, Q | type << 8),
// echo-cancellation bytes (types 0 to 3, types 4 and 5): 6 bytes.
struct WordAndHalf {
    std::uint32_t w = 0;
    std::uint16_t h = 0;

    static WordAndHalf ReadFrom(std::span<const std::uint8_t> bytes, std::size_t offset)
    {
        return {ReadU32(bytes, offset), ReadU16(bytes, offset + 4)};
    }
    void WriteTo(std::span<std::uint8_t> bytes, std::size_t offset) const
    {
        WriteU32(bytes, offset, w);
        WriteU16(bytes, offset + 4, h);
    }
    bool operator==(const WordAndHalf&) const = default;
};

// Automatic mixer and camera tracking: attack | release << 16, threshold | input mask << 16, on/off.
struct TwoWordsAndHalf {
    std::uint32_t w0 = 0;
    std::uint32_t w1 = 0;
    std::uint16_t h = 0;

    static TwoWordsAndHalf ReadFrom(std::span<const std::uint8_t> bytes, std::size_t offset)
    {
        return {ReadU32(bytes, offset), ReadU32(bytes, offset + 4), ReadU16(bytes, offset + 8)};
    }
    void WriteTo(std::span<std::uint8_t> bytes, std::size_t offset) const
    {
        WriteU32(bytes, offset, w0);
        WriteU32(bytes, offset + 4, w1);
        WriteU16(bytes, offset + 8, h);
    }
    bool operator==(const TwoWordsAndHalf&) const = default;
};
