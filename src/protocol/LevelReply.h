#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The processor's answer to the level poll, and the arithmetic that turns levels into meter
// segments and texts.
struct LevelReply {
    static constexpr std::size_t Size = 26;

    std::array<std::int8_t, 8> inputs{};
    std::array<std::int8_t, 8> outputs{};
    std::int8_t effectBus = 0;
    std::uint8_t limiterBits = 0;
    std::uint8_t autoMixBits = 0;
    std::uint8_t cameraBits = 0;
    std::uint8_t packed = 0;
    std::int8_t aecMicrophone = 0;
    std::int8_t aecLineIn = 0;
    std::int8_t aecLineOut = 0;
    std::int8_t aecSpeaker = 0;

    // Nothing from a payload too short for the whole layout.
    static std::optional<LevelReply> Parse(std::span<const std::uint8_t> payload);

    bool OutputLimiting(int output) const { return (limiterBits >> output & 1) != 0; }
    // A clear bit is an active input.
    bool AutoMixActive(int input) const { return (autoMixBits >> input & 1) == 0; }
    bool CameraActive(int input) const { return (cameraBits >> input & 1) == 0; }
    bool EffectBusLimiting() const { return (packed & 1) != 0; }
    int AutoMixSteps() const { return packed >> 1 & 7; }
    int CameraPosition() const { return packed >> 4; }
};

// Segments a level in dB lights on a meter: one for each leading scale entry t with t - 20 < level.
int MeterSegments(double level, std::span<const float> scale);

// The automatic mixer's attenuation for n steps at slope index 0 to 3, as "%3.1fdB".
QString AutoMixAttenuationText(int steps, int slope);
// "None", or "In" with the position's character (In1 to In9, then what follows '9').
QString CameraPositionText(int position);
// An echo-canceller level as shown on its label and hint.
QString AecLevelText(int level);

// The gate levels in dB of inputs A to H; nothing from a payload too short. Silence, a
// negative amplitude and one that is not a number all read as -140 dB, below every meter.
std::optional<std::array<double, 8>> ParseGateLevels(std::span<const std::uint8_t> payload);
