#pragma once

// Channel numbers as the processor counts them: inputs A to H are 0 to 7, outputs 1 to 8
// are 8 to 15, the effect bus is 18.
namespace ChannelIndex {

inline constexpr int ChannelsPerSide = 8;
inline constexpr int FirstOutput = 8;
inline constexpr int EffectChannel = 18;
// Blocks of CM_MCS_MIX_GATE: the automatic mixer sits at the effect bus, camera tracking beside it.
inline constexpr int AutoMixBlock = 18;
inline constexpr int CameraBlock = 19;
// User presets U01 to U21.
inline constexpr int PresetCount = 21;

} // namespace ChannelIndex

enum class ChannelKind { Input, Output, Effect, None };

constexpr ChannelKind KindOf(int channel)
{
    using namespace ChannelIndex;
    if (channel >= 0 && channel < FirstOutput)
        return ChannelKind::Input;
    if (channel >= FirstOutput && channel < FirstOutput + ChannelsPerSide)
        return ChannelKind::Output;
    return channel == EffectChannel ? ChannelKind::Effect : ChannelKind::None;
}

// Position of an input or output within its side, 0 to 7.
constexpr int IndexInSide(int channel)
{
    return channel % ChannelIndex::FirstOutput;
}
