/*
 * One-byte codes, each with a distinct value. The command classes in Commands.cpp hand them to
 * LCmd, and AddressSameTarget reads them back at CodeOffset to tell settings apart. CM_MCS_CMD
 * takes any of them with up to four single payload bytes, so a code with no class of its own can
 * still be sent. A new code whose leading payload bytes pick a channel, band, block or other
 * target also needs an entry in TargetPayloadBytes. Without one, all its frames count as one
 * setting.
 */
#pragma once

#include <cstdint>

// Every command code the editor sends to the processor.
namespace CommandCode {

// Sent with no payload by the class of the same name.
inline constexpr std::uint8_t CM_MCS_MCU_RESET = 0x04;
inline constexpr std::uint8_t CM_MCS_END_PARAMS = 0x0F;
inline constexpr std::uint8_t CM_MCS_CONNECT = 0x10;
inline constexpr std::uint8_t CM_MCS_DISCONNECT = 0x11;
inline constexpr std::uint8_t CM_MCS_KEEP_ALIVE = 0x12;
inline constexpr std::uint8_t CM_MCS_IDENTITY = 0x13;
inline constexpr std::uint8_t CM_MCS_CURRENT_PRESET = 0x14;
// Its class sends the unit as a single byte.
inline constexpr std::uint8_t CM_MCS_DELAYUNIT = 0x15;
// Its class sends an address word followed by a count byte.
inline constexpr std::uint8_t CM_MCS_READ_EEPROM = 0x19;
// Payload is an address word, a count byte equal to the data length, then at most 251 data bytes.
inline constexpr std::uint8_t CM_MCS_WRITE_EEPROM = 0x1A;
inline constexpr std::uint8_t CM_MCS_RECALL = 0x20;
inline constexpr std::uint8_t CM_MCS_STORE = 0x21;
inline constexpr std::uint8_t CM_MCS_PRESET_FLAGS = 0x22;
inline constexpr std::uint8_t CM_MCS_FACTORY_DEFAULT = 0x23;
inline constexpr std::uint8_t CM_MCS_SELECT_PRESET = 0x24;
// The part byte goes out before the preset index byte, the reverse of the constructor's argument
// order.
inline constexpr std::uint8_t CM_MCS_DOWNLOAD = 0x25;
inline constexpr std::uint8_t CM_MCS_PRESETNAME = 0x26;
inline constexpr std::uint8_t CM_MCS_READ_IMAGE = 0x27;
inline constexpr std::uint8_t CM_MCS_READ_SLOT = 0x28;
inline constexpr std::uint8_t CM_MCS_READ_PRESET_NAME = 0x29;
inline constexpr std::uint8_t CM_MCS_COPY_CHANNEL = 0x2A;
inline constexpr std::uint8_t CM_MCS_LOCK_STATUS = 0x2C;
inline constexpr std::uint8_t CM_MCS_PASS_SUBMIT = 0x2D;
inline constexpr std::uint8_t CM_MCS_SET_LOCK = 0x2F;
inline constexpr std::uint8_t CM_MCS_COMP = 0x30;
inline constexpr std::uint8_t CM_MCS_LOW_PASS = 0x31;
inline constexpr std::uint8_t CM_MCS_HIGH_PASS = 0x32;
// Channel and band are both target bytes, so each band of each channel coalesces on its own.
inline constexpr std::uint8_t CM_MCS_PEQ = 0x33;
inline constexpr std::uint8_t CM_MCS_GAIN = 0x34;
inline constexpr std::uint8_t CM_MCS_MUTE = 0x35;
inline constexpr std::uint8_t CM_MCS_POLARITY = 0x36;
inline constexpr std::uint8_t CM_MCS_DELAY = 0x38;
inline constexpr std::uint8_t CM_MCS_WORK_MODE = 0x39;
inline constexpr std::uint8_t CM_MCS_MATRIX = 0x3A;
inline constexpr std::uint8_t CM_MCS_LINK = 0x3B;
inline constexpr std::uint8_t CM_MCS_EQ_BYPASS = 0x3C;
inline constexpr std::uint8_t CM_MCS_CHANNEL_NAME = 0x3D;
inline constexpr std::uint8_t CM_MCS_GATE = 0x3E;
inline constexpr std::uint8_t CM_MCS_LEVELS = 0x40;
// Two target bytes: read or write, then register.
inline constexpr std::uint8_t CM_MCS_CODEC_REG = 0x54;
inline constexpr std::uint8_t CM_MCS_INPUT_LEVEL = 0x55;
inline constexpr std::uint8_t CM_MCS_PHANTOM = 0x56;
inline constexpr std::uint8_t CM_MCS_CAMERA_DEFAULT = 0x57;
inline constexpr std::uint8_t CM_MCS_AUTOMIX_SLOPE = 0x5A;
inline constexpr std::uint8_t CM_MCS_DSP_SUB_CTRL = 0x5B;
inline constexpr std::uint8_t CM_MCS_AEC_PARAM = 0x5C;
// The register address is two target bytes, here and for the read code below.
inline constexpr std::uint8_t CM_MCS_DSP_REG_WRITE = 0x5E;
inline constexpr std::uint8_t CM_MCS_DSP_REG_READ = 0x5F;
inline constexpr std::uint8_t CM_MCS_RVB = 0x60;
inline constexpr std::uint8_t CM_MCS_FBT_LEVEL = 0x61;
inline constexpr std::uint8_t CM_MCS_ECHO = 0x62;
inline constexpr std::uint8_t CM_MCS_EFFECT_OUTPUT = 0x63;
// The block byte is the target: AutoMixBlock (18) or CameraBlock (19) in ChannelIndex.
inline constexpr std::uint8_t CM_MCS_MIX_GATE = 0x64;
inline constexpr std::uint8_t CM_MCS_BEGIN_PARAMS = 0x68;
inline constexpr std::uint8_t CM_MCS_WORK_STATUS = 0x6A;
// Its class sends the group byte, then the low three bytes of w one by one.
inline constexpr std::uint8_t CM_MCS_GROUP_CTRL = 0x6B;
inline constexpr std::uint8_t CM_MCS_GROUP_TABLE = 0x6C;
inline constexpr std::uint8_t CM_MCS_DEVICE_IP = 0xB0;
inline constexpr std::uint8_t CM_MCS_SET_IP = 0xB8;
inline constexpr std::uint8_t CM_MCS_SET_ID = 0xBB;

} // namespace CommandCode
