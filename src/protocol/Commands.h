/*
 * One class per command. Each derives from LCmd, fixes its code and lays out its payload in the
 * constructor, so a command is complete once constructed and is then handled as an LCmd. Names and
 * passwords come in as fixed-size arrays, so those frames always have the same length. Free-length
 * data comes in as a span and is cut to the class's MaxData.
 */
#pragma once

#include "protocol/LCmd.h"
#include "protocol/UnitImageLayout.h"

#include <array>
#include <cstdint>
#include <span>

// The command classes: each builds its payload in its constructor and adds no fields.
// Words named w, w0, w1 pack two 16-bit fields, the first in the low half.

using ChannelNameBytes = std::array<std::uint8_t, UnitImageLayout::ChannelNameSize>;
using PresetNameBytes = std::array<std::uint8_t, UnitImageLayout::PresetNameSize>;
using PasswordBytes = std::array<std::uint8_t, 4>;

// Any code, with up to four payload bytes.
class CM_MCS_CMD : public LCmd {
public:
    // The code is an argument rather than fixed, so this class serves any command whose payload is
    // zero to four single bytes. For example, CM_MCS_CMD(id, code, 3) appends just the byte 3.
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code);
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0);
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0, std::uint32_t b1);
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0, std::uint32_t b1, std::uint32_t b2);
    CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0, std::uint32_t b1, std::uint32_t b2,
               std::uint32_t b3);
};

class CM_MCS_MCU_RESET : public LCmd {
public:
    explicit CM_MCS_MCU_RESET(std::uint8_t id);
};

class CM_MCS_DELAYUNIT : public LCmd {
public:
    CM_MCS_DELAYUNIT(std::uint8_t id, std::uint32_t unit);
};

class CM_MCS_READ_EEPROM : public LCmd {
public:
    CM_MCS_READ_EEPROM(std::uint8_t id, std::uint32_t address, std::uint32_t count);
};

// The count byte is the data's size; at most 251 bytes fit in a frame with the address and count.
class CM_MCS_WRITE_EEPROM : public LCmd {
public:
    // Longer spans are truncated, not rejected. Data past 251 bytes needs further commands.
    static constexpr std::size_t MaxData = 251;
    CM_MCS_WRITE_EEPROM(std::uint8_t id, std::uint32_t address, std::span<const std::uint8_t> data);
};

class CM_MCS_DOWNLOAD : public LCmd {
public:
    // Data past 252 bytes is dropped. The part and preset index bytes come before the data.
    static constexpr std::size_t MaxData = 252;
    CM_MCS_DOWNLOAD(std::uint8_t id, std::uint32_t presetIndex, std::uint32_t part,
                    std::span<const std::uint8_t> data);
};

class CM_MCS_PRESETNAME : public LCmd {
public:
    CM_MCS_PRESETNAME(std::uint8_t id, const PresetNameBytes& name);
};

class CM_MCS_PASS_SUBMIT : public LCmd {
public:
    // leading goes out as one byte ahead of the four password bytes.
    CM_MCS_PASS_SUBMIT(std::uint8_t id, std::uint32_t leading, const PasswordBytes& password);
};

class CM_MCS_SET_LOCK : public LCmd {
public:
    CM_MCS_SET_LOCK(std::uint8_t id, const PasswordBytes& password);
};

class CM_MCS_COMP : public LCmd {
public:
    CM_MCS_COMP(std::uint8_t id, std::uint32_t channel, std::uint32_t w0, std::uint32_t w1);
};

class CM_MCS_LOW_PASS : public LCmd {
public:
    CM_MCS_LOW_PASS(std::uint8_t id, std::uint32_t channel, std::uint32_t frequencyCode, std::uint32_t slopeType);
};

class CM_MCS_HIGH_PASS : public LCmd {
public:
    CM_MCS_HIGH_PASS(std::uint8_t id, std::uint32_t channel, std::uint32_t frequencyCode, std::uint32_t slopeType);
};

// w = gain code | frequency code << 16; h = Q code | type << 8.
class CM_MCS_PEQ : public LCmd {
public:
    // Example with the default band values: gain code 120 and frequency code 49 give w = 120 | 49
    // << 16 = 3211384.
    CM_MCS_PEQ(std::uint8_t id, std::uint32_t channel, std::uint32_t band, std::uint32_t w, std::uint32_t h,
               std::uint32_t bypass);
};

class CM_MCS_GAIN : public LCmd {
public:
    CM_MCS_GAIN(std::uint8_t id, std::uint32_t channel, std::uint32_t gain);
};

class CM_MCS_MUTE : public LCmd {
public:
    CM_MCS_MUTE(std::uint8_t id, std::uint32_t channel, std::uint32_t mute);
};

// Any non-zero polarity is sent as 1.
class CM_MCS_POLARITY : public LCmd {
public:
    CM_MCS_POLARITY(std::uint8_t id, std::uint32_t channel, std::uint32_t polarity);
};

class CM_MCS_DELAY : public LCmd {
public:
    CM_MCS_DELAY(std::uint8_t id, std::uint32_t channel, std::uint32_t delay);
};

class CM_MCS_WORK_MODE : public LCmd {
public:
    CM_MCS_WORK_MODE(std::uint8_t id, std::uint32_t signalType, std::uint32_t sineIndex);
};

class CM_MCS_MATRIX : public LCmd {
public:
    // mask goes out as a word after the channel byte.
    CM_MCS_MATRIX(std::uint8_t id, std::uint32_t channel, std::uint32_t mask);
};

class CM_MCS_CHANNEL_NAME : public LCmd {
public:
    CM_MCS_CHANNEL_NAME(std::uint8_t id, std::uint32_t channel, const ChannelNameBytes& name);
};

class CM_MCS_GATE : public LCmd {
public:
    CM_MCS_GATE(std::uint8_t id, std::uint32_t channel, std::uint32_t w0, std::uint32_t h);
};

class CM_MCS_DSP_SUB_CTRL : public LCmd {
public:
    CM_MCS_DSP_SUB_CTRL(std::uint8_t id, std::uint32_t selector, std::uint32_t w);
};

class CM_MCS_RVB : public LCmd {
public:
    CM_MCS_RVB(std::uint8_t id, std::uint32_t w0, std::uint32_t w1);
};

class CM_MCS_ECHO : public LCmd {
public:
    CM_MCS_ECHO(std::uint8_t id, std::uint32_t w0, std::uint32_t w1);
};

class CM_MCS_MIX_GATE : public LCmd {
public:
    // block picks the automatic mixer (AutoMixBlock, 18) or camera tracking (CameraBlock, 19).
    // Each has two packed words and a word h.
    CM_MCS_MIX_GATE(std::uint8_t id, std::uint32_t block, std::uint32_t w0, std::uint32_t w1, std::uint32_t h);
};

// w = volume | mute << 8 | members << 16.
class CM_MCS_GROUP_CTRL : public LCmd {
public:
    // Example: volume 100, mute 0, members 3 give w = 100 | 3 << 16 = 196708.
    CM_MCS_GROUP_CTRL(std::uint8_t id, std::uint32_t group, std::uint32_t w);
};
