/*
 * One-byte codes for the commands the simulated processor accepts and for the replies it sends.
 * Some codes serve more than one role, as the comments below show.
 */
#pragma once

#include <cstdint>

// The processor's command set as it understands it. A reply carries the code of the command
// it answers, except the acknowledgement and the image chunk.
namespace zpt550sim::code {

// Reply to a command that was carried out; its one-byte payload is the code being acknowledged.
inline constexpr std::uint8_t Ack = 0x01;
inline constexpr std::uint8_t McuReset = 0x04;
inline constexpr std::uint8_t EndParams = 0x0F;
inline constexpr std::uint8_t Connect = 0x10;
inline constexpr std::uint8_t Disconnect = 0x11;
inline constexpr std::uint8_t KeepAlive = 0x12;
inline constexpr std::uint8_t Identity = 0x13;
inline constexpr std::uint8_t CurrentPreset = 0x14;
inline constexpr std::uint8_t DelayUnit = 0x15;
inline constexpr std::uint8_t ReadEeprom = 0x19;
inline constexpr std::uint8_t WriteEeprom = 0x1A;
inline constexpr std::uint8_t Recall = 0x20;
inline constexpr std::uint8_t Store = 0x21;
inline constexpr std::uint8_t PresetFlags = 0x22;
inline constexpr std::uint8_t FactoryDefault = 0x23;
inline constexpr std::uint8_t SelectPreset = 0x24;
// Same value as SelectPreset. An incoming 0x24 is always handled as a preset selection, and 0x24
// appears as a reply only to ReadImage.
inline constexpr std::uint8_t ImageChunk = 0x24;
// Answered with the part number alone, so the editor moves on to the next part.
inline constexpr std::uint8_t Download = 0x25;
inline constexpr std::uint8_t PresetName = 0x26;
inline constexpr std::uint8_t ReadImage = 0x27;
inline constexpr std::uint8_t ReadSlot = 0x28;
inline constexpr std::uint8_t ReadPresetName = 0x29;
inline constexpr std::uint8_t CopyChannel = 0x2A;
inline constexpr std::uint8_t LockStatus = 0x2C;
inline constexpr std::uint8_t PassSubmit = 0x2D;
inline constexpr std::uint8_t SetLock = 0x2F;
inline constexpr std::uint8_t Compressor = 0x30;
inline constexpr std::uint8_t LowPass = 0x31;
inline constexpr std::uint8_t HighPass = 0x32;
inline constexpr std::uint8_t Peq = 0x33;
inline constexpr std::uint8_t Gain = 0x34;
inline constexpr std::uint8_t Mute = 0x35;
inline constexpr std::uint8_t Polarity = 0x36;
inline constexpr std::uint8_t Delay = 0x38;
inline constexpr std::uint8_t WorkMode = 0x39;
inline constexpr std::uint8_t Matrix = 0x3A;
inline constexpr std::uint8_t Link = 0x3B;
inline constexpr std::uint8_t EqBypass = 0x3C;
inline constexpr std::uint8_t ChannelName = 0x3D;
inline constexpr std::uint8_t Gate = 0x3E;
// Answered with meter readings, which are fixed when set and otherwise change on each poll.
inline constexpr std::uint8_t Levels = 0x40;
// Works in both directions. A payload starting with 1 reads a register and gets a reply; one
// starting with 0 writes the value that follows and is acknowledged.
inline constexpr std::uint8_t CodecRegister = 0x54;
inline constexpr std::uint8_t InputLevel = 0x55;
inline constexpr std::uint8_t Phantom = 0x56;
inline constexpr std::uint8_t CameraDefault = 0x57;
inline constexpr std::uint8_t AutoMixSlope = 0x5A;
inline constexpr std::uint8_t SubControl = 0x5B;
inline constexpr std::uint8_t AecParam = 0x5C;
// Register address and value are both 16-bit little-endian. A register that was never written
// reads back as 0.
inline constexpr std::uint8_t DspRegisterWrite = 0x5E;
inline constexpr std::uint8_t DspRegisterRead = 0x5F;
inline constexpr std::uint8_t Reverb = 0x60;
inline constexpr std::uint8_t FbtLevel = 0x61;
inline constexpr std::uint8_t Echo = 0x62;
inline constexpr std::uint8_t EffectOutput = 0x63;
inline constexpr std::uint8_t MixGate = 0x64;
inline constexpr std::uint8_t BeginParams = 0x68;
inline constexpr std::uint8_t WorkStatus = 0x6A;
inline constexpr std::uint8_t GroupControl = 0x6B;
inline constexpr std::uint8_t GroupTable = 0x6C;
inline constexpr std::uint8_t DeviceIp = 0xB0;
inline constexpr std::uint8_t SetIp = 0xB8;
// Accepted only for IDs from 1 to 250; any other ID is acknowledged and ignored.
inline constexpr std::uint8_t SetId = 0xBB;

} // namespace zpt550sim::code
