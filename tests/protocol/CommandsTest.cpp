/*
 * Builds each command class with device ID 1 and checks its command code and payload bytes. It
 * then checks whole frames: one gain frame byte for byte, the frame size for the longest download
 * part, and data cut to fit a frame. Multi-byte values go out low byte first, and a 32-bit value
 * goes out as its two 16-bit halves, low half first.
 */
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace {

namespace Code = CommandCode;

struct CommandCase {
    const char* name;
    std::function<LCmd()> build;
    std::uint8_t code;
    const char* payload;
};

constexpr std::uint8_t Id = 1;
// Fourteen bytes padded with spaces; the channel name below is eight bytes padded with zeros.
const PresetNameBytes PresetName = {'M', 'e', 'e', 't', 'i', 'n', 'g', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
const ChannelNameBytes ChannelName = {'M', 'i', 'c', ' ', '1', 0, 0, 0};
const PasswordBytes Password = {'1', '2', '3', '4'};
const BSTM SystemBytes = Hex("AA BB CC");

// Expected payloads follow from the arguments. 0x134 sends only its low byte, 34. The compressor's
// 0x00630005 goes out as 05 00 63 00. Gain 280 is 0x0118, sent as 18 01. Download sends its third
// argument before its second, so 25 and 20 become 19 14. Mute passes 5 through unchanged, while
// polarity turns it into 01.
const CommandCase Cases[] = {
    {"generic, no bytes", [] { return CM_MCS_CMD(Id, Code::CM_MCS_CONNECT); }, 0x10, ""},
    {"generic, four bytes", [] { return CM_MCS_CMD(Id, Code::CM_MCS_DSP_REG_WRITE, 0x134, 2, 3, 4); }, 0x5E,
     "34 02 03 04"},
    {"mcu reset", [] { return CM_MCS_MCU_RESET(Id); }, 0x04, ""},
    {"delay unit", [] { return CM_MCS_DELAYUNIT(Id, 2); }, 0x15, "02"},
    {"read eeprom", [] { return CM_MCS_READ_EEPROM(Id, 0, 19); }, 0x19, "00 00 13"},
    {"write eeprom", [] { return CM_MCS_WRITE_EEPROM(Id, 1, SystemBytes); }, 0x1A, "01 00 03 AA BB CC"},
    {"download", [] { return CM_MCS_DOWNLOAD(Id, 20, 25, SystemBytes); }, 0x25, "19 14 AA BB CC"},
    {"preset name", [] { return CM_MCS_PRESETNAME(Id, PresetName); }, 0x26,
     "4D 65 65 74 69 6E 67 20 20 20 20 20 20 20"},
    {"pass submit", [] { return CM_MCS_PASS_SUBMIT(Id, 0, Password); }, 0x2D, "00 31 32 33 34"},
    {"set lock", [] { return CM_MCS_SET_LOCK(Id, Password); }, 0x2F, "31 32 33 34"},
    {"compressor", [] { return CM_MCS_COMP(Id, 9, 0x00630005, 0x00B400C7); }, 0x30, "09 05 00 63 00 C7 00 B4 00"},
    {"low pass", [] { return CM_MCS_LOW_PASS(Id, 3, 0x12C, 20); }, 0x31, "03 2C 01 14"},
    {"high pass", [] { return CM_MCS_HIGH_PASS(Id, 3, 0x1E, 1); }, 0x32, "03 1E 00 01"},
    {"peq", [] { return CM_MCS_PEQ(Id, 8, 6, (170u << 16) | 0x84, (6u << 8) | 20, 1); }, 0x33,
     "08 06 84 00 AA 00 14 06 01"},
    {"gain", [] { return CM_MCS_GAIN(Id, 8, 280); }, 0x34, "08 18 01"},
    {"mute keeps its byte", [] { return CM_MCS_MUTE(Id, 2, 5); }, 0x35, "02 05"},
    {"polarity becomes 0 or 1", [] { return CM_MCS_POLARITY(Id, 2, 5); }, 0x36, "02 01"},
    {"delay", [] { return CM_MCS_DELAY(Id, 15, 32640); }, 0x38, "0F 80 7F"},
    {"work mode", [] { return CM_MCS_WORK_MODE(Id, 3, 30); }, 0x39, "03 1E"},
    {"matrix", [] { return CM_MCS_MATRIX(Id, 18, 0x80FF); }, 0x3A, "12 FF 80"},
    {"channel name", [] { return CM_MCS_CHANNEL_NAME(Id, 0, ChannelName); }, 0x3D, "00 4D 69 63 20 31 00 00 00"},
    {"gate", [] { return CM_MCS_GATE(Id, 7, 0x00630004, 0x00AA); }, 0x3E, "07 04 00 63 00 AA 00"},
    {"sub control", [] { return CM_MCS_DSP_SUB_CTRL(Id, 1, 0x01FF0190); }, 0x5B, "01 90 01 FF 01"},
    {"reverb", [] { return CM_MCS_RVB(Id, 0x00020001, 0x00040003); }, 0x60, "01 00 02 00 03 00 04 00"},
    {"echo", [] { return CM_MCS_ECHO(Id, 0x00060005, 0x00080007); }, 0x62, "05 00 06 00 07 00 08 00"},
    {"mix gate", [] { return CM_MCS_MIX_GATE(Id, 19, 0x00020001, 0x00FF0003, 1); }, 0x64,
     "13 01 00 02 00 03 00 FF 00 01 00"},
    {"group control", [] { return CM_MCS_GROUP_CTRL(Id, 4, 0x0F0150); }, 0x6B, "04 50 01 0F"},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandPayload : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandPayload, HasItsCodeAndPayload)
{
    const LCmd command = GetParam().build();
    EXPECT_EQ(command.GetDeviceId(), Id);
    EXPECT_EQ(command.GetCode(), GetParam().code);
    EXPECT_EQ(command.GetPayload(), Hex(GetParam().payload));
}

// Test names are the case names with every character that is not a letter or digit turned into an
// underscore, since gtest accepts only such names.
INSTANTIATE_TEST_SUITE_P(EveryClass, CommandPayload, ::testing::ValuesIn(Cases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != 0; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(Commands, GainFrameForOutputOne)
{
    // Around code 34 and its three payload bytes sit 10 02 00 01 before and 10 03 21 after. The 04
    // is the code plus the payload count, 1 + 3.
    EXPECT_EQ(CM_MCS_GAIN(1, 8, 280).ToBytes(LCmd::ModeFrame), Hex("10 02 00 01 04 34 08 18 01 10 03 21"));
}

TEST(Commands, LongestDownloadPartFitsAFrame)
{
    // The part is fifty 0x10 bytes, the byte that opens the 10 02 and 10 03 markers, yet the frame
    // is still exactly payload plus FrameOverhead. The length byte 53 is the 52-byte payload plus
    // the code.
    const BSTM part(50, 0x10);
    const BSTM frame = CM_MCS_DOWNLOAD(1, 0, 0, part).ToBytes(LCmd::ModeFrame);
    EXPECT_EQ(frame.size(), 52 + LCmd::FrameOverhead);
    EXPECT_EQ(frame[4], 53);
}

TEST(Commands, OverlongDataIsCutToWhatAFrameCanCarry)
{
    // The 400 bytes exceed what fits. The payload keeps 3 header bytes plus MaxData, its third
    // byte holds the kept count, and the frame's length byte reads 255, the most one byte can
    // hold.
    const BSTM data(400, 0);
    const LCmd write = CM_MCS_WRITE_EEPROM(1, 0, data);
    EXPECT_EQ(write.GetPayload().size(), 3 + CM_MCS_WRITE_EEPROM::MaxData);
    EXPECT_EQ(write.GetPayload()[2], CM_MCS_WRITE_EEPROM::MaxData);
    EXPECT_EQ(write.ToBytes(LCmd::ModeFrame)[4], 255);
}

} // namespace
