/*
 * Applies the processor's parameter commands to a unit image, writing bytes at the layout's
 * offsets. ApplySetting looks the command up in a table of minimum payload sizes, rejects a short
 * payload and hands the rest to Dispatch, whose handlers check the channel number and write the
 * fields. Channels 0 to 7 are inputs, 8 to 15 outputs and 18 the effect bus; the handlers that
 * address a channel refuse any other number. Most input and output edits go through ForGroup,
 * which reads the link masks through LinkGroup and writes the same value into every member of the
 * edited channel's group.
 */
#include "simulator/Settings.h"

#include "simulator/Codes.h"

#include <algorithm>
#include <map>
#include <vector>

namespace zpt550sim {

using namespace layout;

namespace {

// The effect bus's channel number; 16, 17 and every number above 18 fall into Side::None.
constexpr std::uint8_t EffectBus = 18;

enum class Side { Input, Output, Effect, None };

Side SideOf(std::uint8_t channel)
{
    if (channel < 8)
        return Side::Input;
    if (channel < 16)
        return Side::Output;
    return channel == EffectBus ? Side::Effect : Side::None;
}

// The channel's position within its side, which is also the bit it owns in that side's masks:
// output 11 is index 3. It is meaningful only for inputs and outputs.
std::size_t IndexInSide(std::uint8_t channel) { return channel < 8 ? channel : channel - 8U; }

// Any number from 8 upward is taken as an output here, so callers pass only inputs and outputs.
std::size_t ChannelBase(std::uint8_t channel)
{
    return SideOf(channel) == Side::Input ? Input(channel) : Output(channel - 8U);
}

std::size_t LinkOffset(std::uint8_t channel)
{
    return ChannelBase(channel) + (SideOf(channel) == Side::Input ? in::Link : out::Link);
}

// Reads a little-endian 16-bit value from the payload: bytes 0x18, 0x01 give 280.
std::uint16_t Word(std::span<const std::uint8_t> p, std::size_t at)
{
    return static_cast<std::uint16_t>(p[at] | p[at + 1] << 8);
}

// Has no bounds check of its own and relies on the size check in ApplySetting having run first.
void CopyPayload(UnitImage& image, std::size_t offset, std::span<const std::uint8_t> p, std::size_t from,
                 std::size_t count)
{
    std::copy_n(p.begin() + static_cast<std::ptrdiff_t>(from), count,
                image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Sets or clears one bit of a 16-bit mask in the image and leaves the other bits as they were.
void SetBit(UnitImage& image, std::size_t offset, std::size_t bit, bool on)
{
    const auto mask = static_cast<std::uint16_t>(1U << bit);
    const std::uint16_t value = Get16(image, offset);
    Set16(image, offset, static_cast<std::uint16_t>(on ? value | mask : value & ~mask));
}

// Calls store(base of member j) for every member of the channel's link group.
template <typename Store>
void ForGroup(const UnitImage& image, std::uint8_t channel, Store store)
{
    // The callback receives a channel number (first + j), not an offset, and finds the record
    // itself. A channel is reached only when its own bit is set in the group mask.
    const std::uint16_t group = LinkGroup(image, channel);
    const std::uint8_t first = SideOf(channel) == Side::Input ? 0 : 8;
    for (std::uint8_t j = 0; j < SideChannels; ++j)
        if (group & (1U << j))
            store(static_cast<std::uint8_t>(first + j));
}

bool IsSideChannel(std::uint8_t channel)
{
    return SideOf(channel) == Side::Input || SideOf(channel) == Side::Output;
}

SettingResult Result(bool applied) { return applied ? SettingResult::Applied : SettingResult::Rejected; }

// Payload: channel, gain (16). The effect bus takes its gain alone, an input or output passes it
// to every member of its link group, and anything else is rejected.
bool ApplyGain(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    const std::uint16_t gain = Word(p, 1);
    if (SideOf(channel) == Side::Effect) {
        Set16(image, Effect + eff::Gain, gain);
        return true;
    }
    if (!IsSideChannel(channel))
        return false;
    const std::size_t field = SideOf(channel) == Side::Input ? in::Gain : out::Gain;
    ForGroup(image, channel, [&](std::uint8_t member) { Set16(image, ChannelBase(member) + field, gain); });
    return true;
}

bool ApplyMute(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    if (SideOf(channel) == Side::Effect) {
        // The effect bus keeps its mute as a whole word holding the payload byte, while each input
        // and output owns one bit of its side's mute mask.
        Set16(image, Settings + us::EffectMute, p[1]);
        return true;
    }
    if (!IsSideChannel(channel))
        return false;
    const std::size_t mask = Settings + (SideOf(channel) == Side::Input ? us::InputMute : us::OutputMute);
    ForGroup(image, channel, [&](std::uint8_t member) { SetBit(image, mask, IndexInSide(member), p[1] != 0); });
    return true;
}

bool ApplyPolarity(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    // The effect bus has no polarity field, so it is rejected like numbers outside both sides.
    if (!IsSideChannel(channel))
        return false;
    const std::size_t field = SideOf(channel) == Side::Input ? in::Polarity : out::Polarity;
    ForGroup(image, channel, [&](std::uint8_t member) { Set16(image, ChannelBase(member) + field, p[1]); });
    return true;
}

bool ApplyDelay(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    if (SideOf(channel) == Side::Input)
        return true; // inputs have no delay
    // Only outputs store the delay word from payload bytes 1 and 2; an input edit is accepted
    // without any write.
    if (SideOf(channel) != Side::Output)
        return false;
    ForGroup(image, channel,
             [&](std::uint8_t member) { Set16(image, ChannelBase(member) + out::Delay, Word(p, 1)); });
    return true;
}

// Payload: channel, band, gain (16), frequency (16), Q, type, bypass.
bool ApplyPeq(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    const std::uint8_t band = p[1];
    const bool bypass = p[8] != 0;
    const Side side = SideOf(channel);
    // The effect bus shares the input band count. A band past the side's count is rejected before
    // anything is written.
    if (side == Side::None || band >= (side == Side::Output ? OutputBands : InputBands))
        return false;
    const std::size_t bandOffset = (side == Side::Output ? out::Bands : in::Bands) + BandSize * band;
    // The effect bus is not linked, so its band record and its bit in the effect band-bypass mask
    // are written directly.
    if (side == Side::Effect) {
        CopyPayload(image, Effect + eff::Bands + BandSize * band, p, 2, BandSize);
        SetBit(image, Settings + us::EffectBandBypass, band, bypass);
        return true;
    }
    const std::size_t masks = Settings + (side == Side::Input ? us::InputBandBypass : us::OutputBandBypass);
    const std::size_t ownMask = masks + 2 * IndexInSide(channel);
    // The bit is first set in the edited channel's own mask, and that whole mask is then given to
    // each member. After the edit, every member's band bypass matches the edited channel in all
    // bands, not only this one.
    SetBit(image, ownMask, band, bypass);
    const std::uint16_t bypassMask = Get16(image, ownMask);
    ForGroup(image, channel, [&](std::uint8_t member) {
        CopyPayload(image, ChannelBase(member) + bandOffset, p, 2, BandSize);
        Set16(image, masks + 2 * IndexInSide(member), bypassMask);
    });
    return true;
}

// Payload: channel, frequency (16), slope type. The high-pass half of a cut-filter record
// comes first: type, frequency; then the low-pass half.
bool ApplyCutFilter(UnitImage& image, std::span<const std::uint8_t> p, std::size_t half)
{
    const std::uint8_t channel = p[0];
    if (!IsSideChannel(channel))
        return false;
    // half is 0 for the high-pass command and 4 for the low-pass command. The slope byte p[3] is
    // widened into the word at the half's start, and the frequency goes two bytes after it. A
    // low-pass edit therefore writes Cut+4 and Cut+6.
    const std::size_t record = (SideOf(channel) == Side::Input ? in::Cut : out::Cut) + half;
    ForGroup(image, channel, [&](std::uint8_t member) {
        Set16(image, ChannelBase(member) + record, p[3]);
        Set16(image, ChannelBase(member) + record + 2, Word(p, 1));
    });
    return true;
}

bool ApplyGate(UnitImage& image, std::span<const std::uint8_t> p)
{
    if (SideOf(p[0]) != Side::Input)
        return false;
    // Inputs only: the six gate bytes from payload byte 1 go to every member.
    ForGroup(image, p[0], [&](std::uint8_t member) { CopyPayload(image, Input(member) + in::Gate, p, 1, 6); });
    return true;
}

bool ApplyCompressor(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    // The compressor exists on outputs and the effect bus; an input is rejected.
    if (SideOf(channel) == Side::Effect) {
        CopyPayload(image, Effect + eff::Compressor, p, 1, 8);
        return true;
    }
    if (SideOf(channel) != Side::Output)
        return false;
    ForGroup(image, channel,
             [&](std::uint8_t member) { CopyPayload(image, ChannelBase(member) + out::Compressor, p, 1, 8); });
    return true;
}

bool ApplyFbtLevel(UnitImage& image, std::span<const std::uint8_t> p)
{
    if (SideOf(p[0]) != Side::Input)
        return SideOf(p[0]) != Side::None; // outputs and the effect bus keep no such level
    ForGroup(image, p[0], [&](std::uint8_t member) { Set16(image, Input(member) + in::Fbt, p[1]); });
    return true;
}

bool ApplyPhantom(UnitImage& image, std::span<const std::uint8_t> p)
{
    if (SideOf(p[0]) != Side::Input)
        return false;
    ForGroup(image, p[0], [&](std::uint8_t member) { image.at(Input(member) + in::Phantom) = p[1]; });
    return true;
}

bool ApplyInputLevel(UnitImage& image, std::span<const std::uint8_t> p)
{
    if (SideOf(p[0]) != Side::Input)
        return false;
    // Level byte 0 also turns phantom power off for each member, while any other level leaves
    // phantom as it was.
    ForGroup(image, p[0], [&](std::uint8_t member) {
        image.at(Input(member) + in::Level) = p[1];
        if (p[1] == 0) // a line input has no phantom power
            image.at(Input(member) + in::Phantom) = 0;
    });
    return true;
}

bool ApplyMatrix(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    const std::uint16_t mask = Word(p, 1);
    // An output's routing mask is written for that output alone, not for its link group.
    if (SideOf(channel) == Side::Output) {
        Set16(image, ChannelBase(channel) + out::Routing, mask);
        return true;
    }
    if (SideOf(channel) != Side::Effect)
        return false;
    // The effect bus keeps only the mask's low byte as its input mask. Both mix-gate blocks then
    // drop every input the mask leaves out: automix inputs 0x00C3 under mask 0x003F become 0x0003.
    // This command never adds inputs to the gates.
    image.at(Effect + eff::InputMask) = static_cast<std::uint8_t>(mask);
    for (std::size_t block : {eff::AutoMix, eff::Camera}) {
        const std::size_t inputs = Effect + block + MixGateInputMask;
        Set16(image, inputs, static_cast<std::uint16_t>(Get16(image, inputs) & mask));
    }
    return true;
}

bool ApplyLink(UnitImage& image, std::span<const std::uint8_t> p)
{
    if (!IsSideChannel(p[0]))
        return false;
    // The payload byte becomes the whole mask, so its upper eight bits are cleared. No settings
    // are copied to channels brought into the group, and LinkGroup sees the new mask from the next
    // edit on.
    Set16(image, LinkOffset(p[0]), p[1]);
    return true;
}

bool ApplyEqBypass(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    // Inputs and outputs each own one bit of their side's EQ-bypass mask, while the effect bus's
    // flag is a whole word holding the payload byte.
    switch (SideOf(channel)) {
    case Side::Input:
        SetBit(image, Settings + us::InputEqBypass, channel, p[1] != 0);
        return true;
    case Side::Output:
        SetBit(image, Settings + us::OutputEqBypass, IndexInSide(channel), p[1] != 0);
        return true;
    case Side::Effect:
        Set16(image, Settings + us::EffectEqBypass, p[1]);
        return true;
    case Side::None:
        break;
    }
    return false;
}

bool ApplyChannelName(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t channel = p[0];
    if (SideOf(channel) == Side::None)
        return false;
    // The name goes only to the addressed channel, even when it is linked, and is written at the
    // start of its record or of the effect block.
    const std::size_t base = SideOf(channel) == Side::Effect ? Effect : ChannelBase(channel);
    CopyPayload(image, base, p, 1, ChannelNameSize);
    return true;
}

bool ApplySubControl(UnitImage& image, std::span<const std::uint8_t> p)
{
    // Joins two little-endian words from payload bytes 1 to 4 into one 32-bit mask, low word
    // first. A payload byte 0 of 0 selects the sub-input mask and any other value the sub-output
    // mask.
    const std::uint32_t word = Word(p, 1) | static_cast<std::uint32_t>(Word(p, 3)) << 16;
    Set32(image, Settings + (p[0] == 0 ? us::SubInputs : us::SubOutputs), word);
    return true;
}

bool ApplyGroupControl(UnitImage& image, std::span<const std::uint8_t> p)
{
    // The group index must lie below GroupCount; the entry's bytes follow the index in the
    // payload.
    if (p[0] >= GroupCount)
        return false;
    CopyPayload(image, GroupTable + GroupEntrySize * p[0], p, 1, GroupEntrySize);
    return true;
}

bool ApplyMixGate(UnitImage& image, std::span<const std::uint8_t> p)
{
    // 18 addresses the automix block and 19 the camera block, and each takes ten bytes.
    if (p[0] != 18 && p[0] != 19)
        return false;
    CopyPayload(image, Effect + (p[0] == 18 ? eff::AutoMix : eff::Camera), p, 1, 10);
    return true;
}

bool ApplyAecParam(UnitImage& image, std::span<const std::uint8_t> p)
{
    // Each AEC type below AecTypes owns one byte of the effect block's AEC table, and a higher
    // type is accepted without any write.
    if (p[0] < eff::AecTypes)
        image.at(Effect + eff::Aec + p[0]) = p[1];
    return true; // the bypass (type 6) is switched live and kept in no preset
}

// Input records +8..+59 and the input's mute, band-bypass and EQ-bypass bits; output records
// +10..+73 and the output's bits. Names, link masks and an output's routing stay: a copied mask
// would put the destination into the source's group.
void CopyOneChannel(UnitImage& image, std::uint8_t source, std::uint8_t destination)
{
    const bool input = SideOf(source) == Side::Input;
    const std::size_t first = input ? in::Phantom : out::Cut;
    const std::size_t end = input ? in::Link : out::Link;
    std::copy(image.begin() + static_cast<std::ptrdiff_t>(ChannelBase(source) + first),
              image.begin() + static_cast<std::ptrdiff_t>(ChannelBase(source) + end),
              image.begin() + static_cast<std::ptrdiff_t>(ChannelBase(destination) + first));
    const std::size_t s = IndexInSide(source);
    const std::size_t d = IndexInSide(destination);
    const std::size_t bandMasks = Settings + (input ? us::InputBandBypass : us::OutputBandBypass);
    // Band-bypass masks are one word per channel, so the destination's word is replaced whole.
    // Mute and EQ bypass are single bits of shared side masks, so only bit d is rewritten: copying
    // input 1 to input 5 copies bit 1 of the mute mask into bit 5.
    Set16(image, bandMasks + 2 * d, Get16(image, bandMasks + 2 * s));
    for (std::size_t mask : {input ? us::InputMute : us::OutputMute, input ? us::InputEqBypass : us::OutputEqBypass})
        SetBit(image, Settings + mask, d, (Get16(image, Settings + mask) >> s) & 1U);
}

bool ApplyCopyChannel(UnitImage& image, std::span<const std::uint8_t> p)
{
    const std::uint8_t source = p[0];
    const std::uint8_t destination = p[1];
    // Source and destination must be on the same side, and the effect bus and unknown numbers are
    // rejected. Copying a channel onto itself is accepted without any write.
    if (!IsSideChannel(source) || SideOf(source) != SideOf(destination))
        return false;
    if (source == destination)
        return true;
    // The destination's whole group takes the source's settings, with the source skipped when it
    // belongs to that group. Copying input 0 onto input 6, when 6 is linked with 7, updates both 6
    // and 7.
    std::vector<std::uint8_t> members;
    ForGroup(image, destination, [&](std::uint8_t member) { members.push_back(member); });
    for (std::uint8_t member : members)
        if (member != source)
            CopyOneChannel(image, source, member);
    return true;
}

bool StoreBytes(UnitImage& image, std::size_t offset, std::span<const std::uint8_t> p, std::size_t from,
                std::size_t count)
{
    CopyPayload(image, offset, p, from, count);
    return true;
}

// Shortest payload each parameter command needs.
const std::map<std::uint8_t, std::size_t>& MinimumPayloads()
{
    // Only the codes listed here count as settings. ApplySetting answers NotASetting for any other
    // code, and Rejected for a listed code whose payload is shorter, before any handler reads it.
    static const std::map<std::uint8_t, std::size_t> sizes{
        {code::DelayUnit, 1},   {code::PresetName, 14},  {code::CopyChannel, 2},   {code::Compressor, 9},
        {code::LowPass, 4},     {code::HighPass, 4},     {code::Peq, 9},           {code::Gain, 3},
        {code::Mute, 2},        {code::Polarity, 2},     {code::Delay, 3},         {code::WorkMode, 2},
        {code::Matrix, 3},      {code::Link, 2},         {code::EqBypass, 2},      {code::ChannelName, 9},
        {code::Gate, 7},        {code::InputLevel, 2},   {code::Phantom, 2},       {code::CameraDefault, 1},
        {code::AutoMixSlope, 1}, {code::SubControl, 5},  {code::AecParam, 2},      {code::Reverb, 8},
        {code::FbtLevel, 2},    {code::Echo, 8},         {code::EffectOutput, 2},  {code::MixGate, 11},
        {code::WorkStatus, 1},  {code::GroupControl, 4},
    };
    return sizes;
}

bool Dispatch(UnitImage& image, std::uint8_t command, std::span<const std::uint8_t> p)
{
    // Commands without a channel write their fields directly and always succeed, while the rest
    // leave the verdict to their handler. The default returns false, which ApplySetting reports as
    // Rejected.
    switch (command) {
    case code::DelayUnit: Set16(image, Settings + us::DelayUnit, p[0]); return true;
    case code::PresetName: return StoreBytes(image, PresetName, p, 0, PresetNameSize);
    case code::CopyChannel: return ApplyCopyChannel(image, p);
    case code::Compressor: return ApplyCompressor(image, p);
    case code::LowPass: return ApplyCutFilter(image, p, 4);
    case code::HighPass: return ApplyCutFilter(image, p, 0);
    case code::Peq: return ApplyPeq(image, p);
    case code::Gain: return ApplyGain(image, p);
    case code::Mute: return ApplyMute(image, p);
    case code::Polarity: return ApplyPolarity(image, p);
    case code::Delay: return ApplyDelay(image, p);
    // The work mode's two payload bytes become the test-signal word and the sine-index word.
    case code::WorkMode:
        Set16(image, Settings + us::TestSignal, p[0]);
        Set16(image, Settings + us::SineIndex, p[1]);
        return true;
    case code::Matrix: return ApplyMatrix(image, p);
    case code::Link: return ApplyLink(image, p);
    case code::EqBypass: return ApplyEqBypass(image, p);
    case code::ChannelName: return ApplyChannelName(image, p);
    case code::Gate: return ApplyGate(image, p);
    case code::InputLevel: return ApplyInputLevel(image, p);
    case code::Phantom: return ApplyPhantom(image, p);
    case code::CameraDefault: image.at(Effect + eff::CameraDefault) = p[0]; return true;
    case code::AutoMixSlope: Set16(image, Effect + eff::Slope, p[0]); return true;
    case code::SubControl: return ApplySubControl(image, p);
    case code::AecParam: return ApplyAecParam(image, p);
    case code::Reverb: return StoreBytes(image, Effect + eff::Reverb, p, 0, 8);
    case code::FbtLevel: return ApplyFbtLevel(image, p);
    case code::Echo: return StoreBytes(image, Effect + eff::Echo, p, 0, 8);
    case code::EffectOutput:
        image.at(Effect + eff::On) = p[0];
        image.at(Effect + eff::Volume) = p[1];
        return true;
    case code::MixGate: return ApplyMixGate(image, p);
    case code::WorkStatus: Set16(image, Settings + us::WorkStatus, p[0]); return true;
    case code::GroupControl: return ApplyGroupControl(image, p);
    default: return false;
    }
}

} // namespace

// A channel whose own bit is set in its own mask leads its group, or stands alone, and that mask
// is the group. Otherwise the lower-indexed channels of the same side are searched for the first
// mask holding the channel's bit: with input 2's mask 0 and input 1's mask 0b110, input 2's group
// is 0b110. Failing that, the channel's own mask is returned as it is.
std::uint16_t LinkGroup(const UnitImage& image, std::uint8_t channel)
{
    const std::size_t k = IndexInSide(channel);
    const std::uint8_t first = SideOf(channel) == Side::Input ? 0 : 8;
    const std::uint16_t own = Get16(image, LinkOffset(channel));
    if (own & (1U << k))
        return own;
    for (std::size_t lower = 0; lower < k; ++lower) {
        const std::uint16_t mask = Get16(image, LinkOffset(static_cast<std::uint8_t>(first + lower)));
        if (mask & (1U << k))
            return mask;
    }
    return own;
}

SettingResult ApplySetting(UnitImage& image, std::uint8_t command, std::span<const std::uint8_t> payload)
{
    const auto& minimum = MinimumPayloads();
    const auto size = minimum.find(command);
    if (size == minimum.end())
        return SettingResult::NotASetting;
    if (payload.size() < size->second)
        return SettingResult::Rejected;
    return Result(Dispatch(image, command, payload));
}

} // namespace zpt550sim
