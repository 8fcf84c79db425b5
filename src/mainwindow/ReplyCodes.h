#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The codes of the processor's replies the main window acts on. A reply carries the code of
// the command that asked for it, except the preset image chunks.
namespace ReplyCode {

inline constexpr std::uint8_t Ack = 0x01;
inline constexpr std::uint8_t EndParams = 0x0F;
inline constexpr std::uint8_t Probe = 0x10;
inline constexpr std::uint8_t Identity = 0x13;
inline constexpr std::uint8_t CurrentPreset = 0x14;
inline constexpr std::uint8_t Eeprom = 0x19;
inline constexpr std::uint8_t PresetFlags = 0x22;
inline constexpr std::uint8_t ImageChunk = 0x24;
inline constexpr std::uint8_t DownloadPart = 0x25;
inline constexpr std::uint8_t SlotChunk = 0x28;
inline constexpr std::uint8_t PresetName = 0x29;
inline constexpr std::uint8_t LockStatus = 0x2C;
inline constexpr std::uint8_t PasswordVerdict = 0x2D;
inline constexpr std::uint8_t Levels = 0x40;
inline constexpr std::uint8_t GateLevels = 0x41;
inline constexpr std::uint8_t CodecRegister = 0x54;
inline constexpr std::uint8_t DspRegister = 0x5F;
inline constexpr std::uint8_t GroupTable = 0x6C;
inline constexpr std::uint8_t DeviceAddress = 0xB0;

} // namespace ReplyCode

// The fewest payload bytes a reply of the code must carry to be taken; nothing for a code
// without a minimum. A shorter reply is ignored whole, so no handler reads past its payload
// and no half-read reply changes the model.
std::optional<std::size_t> MinimumReplyPayload(std::uint8_t code);
