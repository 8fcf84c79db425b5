/*
 * Defines the parameter image as a fixed 1302-byte array, along with the offsets into it. The
 * group table sits at 0 and the preset record follows it. Inside the record come the input
 * channels, the effect bus, the output channels and the unit settings, packed end to end. The
 * offsets in each nested namespace are relative to their block's base. Input and Output turn a
 * channel index into that base. Get16, Set16 and Set32 take offsets from the start of the image.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The processor's parameter memory: the group-control table followed by the current preset
// record, in the byte layout that the preset streams and files share. Little-endian.
namespace zpt550sim {

// Record (24) plus RecordSize (1278) is 1302, so the record runs to the end of the image.
inline constexpr std::size_t ImageSize = 1302;
using UnitImage = std::array<std::uint8_t, ImageSize>;

namespace layout {

inline constexpr std::size_t GroupTable = 0;
inline constexpr std::size_t GroupTableSize = 24;
inline constexpr std::size_t GroupEntrySize = 3;
// Eight entries of 3 bytes fill GroupTableSize, 24 bytes.
inline constexpr std::size_t GroupCount = 8;

inline constexpr std::size_t Record = 24;
inline constexpr std::size_t RecordSize = 1278;
// The 14-byte name starts 2 bytes into the record and ends at 40, where InputBase begins.
inline constexpr std::size_t PresetName = 26;
inline constexpr std::size_t PresetNameSize = 14;
inline constexpr std::size_t ChannelNameSize = 8;
inline constexpr std::size_t BandSize = 6;
inline constexpr std::size_t InputBands = 5;
inline constexpr std::size_t OutputBands = 7;
inline constexpr std::size_t SideChannels = 8;

// Eight 62-byte inputs end at 40 + 8 × 62 = 536, which is exactly Effect.
inline constexpr std::size_t InputBase = 40;
inline constexpr std::size_t InputSize = 62;
namespace in {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Phantom = 8;
inline constexpr std::size_t Level = 9;
inline constexpr std::size_t Fbt = 10;
inline constexpr std::size_t Gate = 12;
// Five 6-byte bands end at 18 + 30 = 48, where Cut begins.
inline constexpr std::size_t Bands = 18;
inline constexpr std::size_t Cut = 48;
inline constexpr std::size_t Gain = 56;
inline constexpr std::size_t Polarity = 58;
inline constexpr std::size_t Link = 60;
} // namespace in

// The effect block is 96 bytes long, ending with the 2-byte Gain at 94, so it ends at 632, which
// is OutputBase.
inline constexpr std::size_t Effect = 536;
namespace eff {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t InputMask = 8;
inline constexpr std::size_t On = 9;
inline constexpr std::size_t Volume = 10;
inline constexpr std::size_t CameraDefault = 11;
inline constexpr std::size_t Slope = 12;
inline constexpr std::size_t AutoMix = 14;
inline constexpr std::size_t Camera = 24;
// The effect bus also has five bands: 34 + 30 = 64, which is Echo.
inline constexpr std::size_t Bands = 34;
inline constexpr std::size_t Echo = 64;
inline constexpr std::size_t Reverb = 72;
inline constexpr std::size_t Compressor = 80;
inline constexpr std::size_t Aec = 88;
inline constexpr std::size_t AecTypes = 6;
inline constexpr std::size_t Gain = 94;
} // namespace eff

// Offset of the input mask inside a 10-byte automatic-mixer or camera block.
inline constexpr std::size_t MixGateInputMask = 6;

// Eight 76-byte outputs end at 632 + 608 = 1240, which is Settings.
inline constexpr std::size_t OutputBase = 632;
inline constexpr std::size_t OutputSize = 76;
namespace out {
inline constexpr std::size_t Name = 0;
inline constexpr std::size_t Routing = 8;
inline constexpr std::size_t Cut = 10;
// Seven bands span 42 bytes, from 18 to 60, which is Compressor.
inline constexpr std::size_t Bands = 18;
inline constexpr std::size_t Compressor = 60;
inline constexpr std::size_t Gain = 68;
inline constexpr std::size_t Polarity = 70;
inline constexpr std::size_t Delay = 72;
inline constexpr std::size_t Link = 74;
} // namespace out

// The settings block's last offset, 60, lies 2 bytes short of the image's end at 1302.
inline constexpr std::size_t Settings = 1240;
namespace us {
inline constexpr std::size_t InputMute = 0;
inline constexpr std::size_t EffectMute = 2;
inline constexpr std::size_t OutputMute = 4;
inline constexpr std::size_t InputBandBypass = 6;
inline constexpr std::size_t EffectBandBypass = 22;
inline constexpr std::size_t OutputBandBypass = 24;
inline constexpr std::size_t SubInputs = 40;
inline constexpr std::size_t SubOutputs = 44;
inline constexpr std::size_t TestSignal = 48;
inline constexpr std::size_t SineIndex = 50;
inline constexpr std::size_t DelayUnit = 52;
inline constexpr std::size_t WorkStatus = 54;
inline constexpr std::size_t InputEqBypass = 56;
inline constexpr std::size_t EffectEqBypass = 58;
inline constexpr std::size_t OutputEqBypass = 60;
} // namespace us

// Input(2) is 40 + 124 = 164; Output(2) is 632 + 152 = 784.
constexpr std::size_t Input(std::size_t i) { return InputBase + InputSize * i; }
constexpr std::size_t Output(std::size_t o) { return OutputBase + OutputSize * o; }

} // namespace layout

std::uint16_t Get16(const UnitImage& image, std::size_t offset);
void Set16(UnitImage& image, std::size_t offset, std::uint16_t value);
void Set32(UnitImage& image, std::size_t offset, std::uint32_t value);

// The state of a processor fresh from the factory.
UnitImage DefaultUnitImage();

} // namespace zpt550sim
