/*
 * Decodes the processor's level-poll and gate-level payloads into signed levels and flag bytes,
 * and turns levels into meter segment counts and label texts. Parse and ParseGateLevels each
 * return nothing for a payload shorter than their fixed size. The text helpers depend only on
 * their arguments.
 */
#include "protocol/LevelReply.h"

#include "platform/core/CFormat.h"

#include <bit>
#include <cmath>

namespace {

// 20·log10(1e-7) is -140 dB, the level ParseGateLevels gives for silence.
constexpr double SilentAmplitude = 1e-7;

std::int8_t Signed(std::uint8_t byte)
{
    return static_cast<std::int8_t>(byte);
}

// Rebuilds a float from three bytes: b1 becomes the top byte, b0 the next, b2 the third, and the
// low byte is zero. Three 0xFF bytes mean silence.
double GateAmplitude(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    if (b0 == 0xFF && b1 == 0xFF && b2 == 0xFF)
        return SilentAmplitude;
    const std::uint32_t bits = std::uint32_t{b1} << 24 | std::uint32_t{b0} << 16 | std::uint32_t{b2} << 8;
    const double amplitude = std::bit_cast<float>(bits);
    // Only a positive, finite amplitude has a level; anything else shows as silence.
    if (!std::isfinite(amplitude) || amplitude <= 0)
        return SilentAmplitude;
    return amplitude;
}

} // namespace

std::optional<LevelReply> LevelReply::Parse(std::span<const std::uint8_t> payload)
{
    if (payload.size() < Size)
        return std::nullopt;
    LevelReply reply;
    for (std::size_t i = 0; i < 8; ++i) {
        reply.inputs[i] = Signed(payload[i]);
        reply.outputs[i] = Signed(payload[8 + i]);
    }
    reply.effectBus = Signed(payload[16]);
    reply.limiterBits = payload[17];
    reply.autoMixBits = payload[18];
    reply.cameraBits = payload[19];
    reply.packed = payload[20];
    reply.aecMicrophone = Signed(payload[21]);
    reply.aecLineIn = Signed(payload[22]);
    reply.aecLineOut = Signed(payload[23]);
    reply.aecSpeaker = Signed(payload[24]);
    return reply;
}

int MeterSegments(double level, std::span<const float> scale)
{
    int lit = 0;
    for (const float threshold : scale) {
        // Stops at the first threshold not met, so later entries never count. With scale {-40,
        // -30} and level -55, -60 < -55 lights one segment and -50 does not.
        if (!(threshold - 20 < level))
            break;
        ++lit;
    }
    return lit;
}

QString AutoMixAttenuationText(int steps, int slope)
{
    // For 3 steps at slope 0: -10·log10(4)·3/3 ≈ -6.02, shown as -6.0dB. Zero steps gives 0.0dB.
    const double value = steps == 0 ? 0.0 : -10 * std::log10(steps + 1) * (slope + 3) / 3;
    return FormatC("%3.1fdB", value);
}

QString CameraPositionText(int position)
{
    if (position == 0)
        return QStringLiteral("None");
    return QStringLiteral("In") + QChar(position + 0x30);
}

QString AecLevelText(int level)
{
    return FormatC("%4d dB", level);
}

std::optional<std::array<double, 8>> ParseGateLevels(std::span<const std::uint8_t> payload)
{
    if (payload.size() < 24)
        return std::nullopt;
    std::array<double, 8> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double amplitude = GateAmplitude(payload[3 * i], payload[3 * i + 1], payload[3 * i + 2]);
        levels[i] = 20 * std::log10(amplitude);
    }
    return levels;
}
