/*
 * Builds the 26-byte level reply. SilentLevels sets every meter to no signal and every
 * automatic-mixer and camera bit to inactive; MovingLevels starts from that and overlays a
 * triangle wave per input that depends only on the poll number. Indices 0 to 7 are inputs, 8 to 15
 * outputs, 16 the effect bus, 17 limiter bits, 18 automatic-mixer bits, 19 camera bits and 21 to
 * 24 echo levels; bytes 17, 20 and 25 start at 0.
 */
#include "simulator/LevelPattern.h"

#include <algorithm>

namespace zpt550sim {

namespace {

constexpr std::uint8_t NoSignal = 0x80; // -128 dB
constexpr std::uint8_t NoneActive = 0xFF;
constexpr int Channels = 8;
constexpr int LowestDb = -70;
// One rise takes this many polls: at the editor's 300 ms poll, six seconds up and six down.
constexpr int RisePolls = 20;
// 2 × 20 / 8 = 5 polls between neighbouring inputs, so the eight phases spread evenly over one
// 40-poll cycle.
constexpr int PhaseStep = 2 * RisePolls / Channels;
constexpr int OutputBelowInputDb = 2;
constexpr int LimitingFromDb = -4;
constexpr int EffectBelowInputDb = 10;
constexpr int AutoMixActiveFromDb = -30;

constexpr std::size_t OutputLevels = 8;
constexpr std::size_t EffectLevel = 16;
constexpr std::size_t OutputLimiters = 17;
constexpr std::size_t AutoMixBits = 18;
constexpr std::size_t CameraBits = 19;
constexpr std::size_t EchoLevels = 21;
constexpr std::size_t EchoLevelCount = 4;

// The byte holds the signed value in two's complement, so -1 dB becomes 0xFF.
std::uint8_t Byte(int db) { return static_cast<std::uint8_t>(static_cast<std::int8_t>(db)); }

int TriangleDb(std::uint32_t poll, int phase)
{
    // Example: poll 25, phase 0 gives place 25, rise 40 - 25 = 15 and -70 + 15 × 70 / 20 = -70 +
    // 52 = -18 dB after integer division; place 20 is the peak at 0 dB.
    const int place = static_cast<int>((poll + static_cast<std::uint32_t>(phase)) % (2 * RisePolls));
    const int rise = place < RisePolls ? place : 2 * RisePolls - place;
    return LowestDb + rise * -LowestDb / RisePolls;
}

} // namespace

LevelReply SilentLevels()
{
    LevelReply levels{};
    std::fill_n(levels.begin(), EffectLevel + 1, NoSignal);
    std::fill_n(levels.begin() + EchoLevels, EchoLevelCount, NoSignal);
    levels[AutoMixBits] = NoneActive;
    levels[CameraBits] = NoneActive;
    return levels;
}

LevelReply MovingLevels(std::uint32_t poll)
{
    LevelReply levels = SilentLevels();
    int loudest = LowestDb;
    for (int i = 0; i < Channels; ++i) {
        const int input = TriangleDb(poll, i * PhaseStep);
        const int output = input - OutputBelowInputDb;
        const auto bit = static_cast<std::uint8_t>(1u << i);
        levels[static_cast<std::size_t>(i)] = Byte(input);
        levels[OutputLevels + static_cast<std::size_t>(i)] = Byte(output);
        // Output -4 dB or louder means input -2 dB or louder; the pattern's steps reach that only
        // at the peak, place 20, where the input is 0 dB.
        if (output >= LimitingFromDb)
            levels[OutputLimiters] |= bit;
        // These bits are active-low: an input of -30 dB or louder clears its bit from the
        // all-inactive 0xFF.
        if (input >= AutoMixActiveFromDb)
            levels[AutoMixBits] &= static_cast<std::uint8_t>(~bit);
        loudest = std::max(loudest, input);
    }
    // loudest starts at -70, so the effect bus never reads below -80 dB.
    levels[EffectLevel] = Byte(loudest - EffectBelowInputDb);
    return levels;
}

} // namespace zpt550sim
