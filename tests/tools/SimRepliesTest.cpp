/*
 * Checks the reply the simulated Device sends to each request: which code comes back, with which
 * payload and sender id, and which requests get no answer at all. Most tests go through Ask, which
 * returns the decoded reply frame. One test calls HandleFrame directly to see the raw bytes. The
 * register, level, address and EEPROM tests check that writes show up both in later replies and in
 * the Device's accessors.
 */
#include "simulator/Codes.h"
#include "simulator/PresetStream.h"

#include "support/HexBytes.h"
#include "tools/SimTestSupport.h"

using namespace zpt550sim;
using namespace simtest;

namespace {

// Concatenates `times` copies of the pattern, e.g. Repeat({100, 0, 0}, 8) gives 24 bytes.
Bytes Repeat(std::initializer_list<std::uint8_t> pattern, std::size_t times)
{
    Bytes bytes;
    for (std::size_t i = 0; i < times; ++i)
        bytes.insert(bytes.end(), pattern);
    return bytes;
}

} // namespace

TEST(SimReplies, AnswersEachRequestWithItsReply)
{
    struct Case {
        const char* name;
        Bytes command;
        std::uint8_t replyCode;
        Bytes replyPayload;
    };
    // The expected first image chunk: its number 0 followed by chunk 0 of a default unit's stream.
    const Bytes firstChunk = Concat({0}, StreamChunk(RecordToStream(DefaultUnitImage()), 0));
    const Case cases[] = {
        {"connect", Command(code::Connect), code::Connect, {}},
        {"identity", Command(code::Identity), code::Identity, Text("ZPT550 V010")},
        {"lock status, panel free", Command(code::LockStatus), code::LockStatus, {0, 0, 0, 0, 0, 0}},
        {"preset flags, none stored", Command(code::PresetFlags), code::PresetFlags, Bytes(21, 0)},
        {"current preset", Command(code::CurrentPreset), code::CurrentPreset, {0}},
        {"preset name", Command(code::ReadPresetName, {3}), code::ReadPresetName,
         Concat({3}, Text("Default Preset"))},
        {"preset name beyond the slots", Command(code::ReadPresetName, {21}), code::ReadPresetName,
         Concat({21}, Bytes(14, ' '))},
        {"group table", Command(code::GroupTable, {0}), code::GroupTable, Repeat({100, 0, 0}, 8)},
        {"image chunk as reply 0x24", Command(code::ReadImage, {0}), 0x24, firstChunk},
        {"slot chunk", Command(code::ReadSlot, {25}), code::ReadSlot,
         Concat({25}, StreamChunk(Device().PresetSlot(1), 25))},
        {"EEPROM", Command(code::ReadEeprom, {0, 0, 19}), code::ReadEeprom, Bytes(19, 0)},
        {"EEPROM beyond its end", Command(code::ReadEeprom, {0xFE, 0, 3}), code::ReadEeprom, {0, 0, 0xFF}},
        {"download part", Command(code::Download, Concat({3, 0}, Bytes(50, 7))), code::Download, {3}},
        {"device address", Command(code::DeviceIp), code::DeviceIp, {127, 0, 0, 1}},
        {"end of parameters", Command(code::EndParams), code::EndParams, {}},
        {"panel password, none set", Command(code::PassSubmit, Concat({0}, Text("7162"))), code::PassSubmit,
         {0, 0}},
        {"codec register read", Command(code::CodecRegister, {1, 5}), code::CodecRegister, {0}},
        {"DSP register read", Command(code::DspRegisterRead, {0x34, 0x12}), code::DspRegisterRead, {0, 0}},
        {"keep-alive", Command(code::KeepAlive), code::Ack, {code::KeepAlive}},
        {"disconnect", Command(code::Disconnect), code::Ack, {code::Disconnect}},
        {"a setting", Command(code::Gain, {8, 0x18, 0x01}), code::Ack, {code::Gain}},
        {"a setting out of range", Command(code::Gain, {16, 0x18, 0x01}), code::Ack, {code::Gain}},
        {"store", Command(code::Store, {1}), code::Ack, {code::Store}},
        {"select preset", Command(code::SelectPreset, {2}), code::Ack, {code::SelectPreset}},
        {"codec register write", Command(code::CodecRegister, {0, 5, 9}), code::Ack, {code::CodecRegister}},
        {"set address", Command(code::SetIp, {127, 0, 0, 2}), code::Ack, {code::SetIp}},
    };
    for (const Case& c : cases) {
        // A new Device for each case, so no case sees another's writes.
        Device device;
        const Frame reply = Ask(device, c.command);
        EXPECT_EQ(reply.code, c.replyCode) << c.name;
        EXPECT_EQ(reply.payload, c.replyPayload) << c.name;
        EXPECT_EQ(reply.senderId, 1) << c.name;
    }
}

TEST(SimReplies, AnswersAHandWrittenFrameByteForByte)
{
    Device device;
    // One frame in gives one Outgoing, whose bytes are the whole encoded reply frame and whose
    // delay is zero.
    const std::vector<Outgoing> out = device.HandleFrame(Hex("10 02 00 01 01 12 10 03 13"));
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0].bytes, Hex("10 02 01 00 02 01 12 10 03 11"));
    EXPECT_EQ(out[0].delay.count(), 0);
}

TEST(SimReplies, StaysSilentForRestartUnknownCodesAndMalformedFrames)
{
    Device device;
    // McuReset gets no reply but counts as a restart. An unknown code, a bad check byte and a
    // length-0 frame get no reply and do not count.
    EXPECT_TRUE(device.HandleFrame(Command(code::McuReset)).empty());
    EXPECT_TRUE(device.HandleFrame(Command(0x77)).empty());
    EXPECT_TRUE(device.HandleFrame(Hex("10 02 00 01 01 12 10 03 14")).empty());
    EXPECT_TRUE(device.HandleFrame(Hex("10 02 00 01 00 12 10 03")).empty());
    EXPECT_EQ(device.RestartCount(), 1);
}

TEST(SimReplies, AnswersWhateverIdTheFrameNamesWithItsOwn)
{
    Device device;
    device.SetDeviceId(7);
    // The command targets id 3, yet the reply comes from the device's own id 7 and goes to 0.
    const Frame reply = Ask(device, EncodeCommand(3, code::Connect, {}));
    EXPECT_EQ(reply.senderId, 7);
    EXPECT_EQ(reply.targetId, 0);
}

TEST(SimReplies, NewDeviceIdAnswersUnderTheNewId)
{
    Device device;
    // The reply to SetId already comes from the new id.
    EXPECT_EQ(Ask(device, EncodeCommand(9, code::SetId, Bytes{9})).senderId, 9);
    EXPECT_EQ(device.DeviceId(), 9);
    // Ids 0 and 251 are refused, and the id stays 9.
    for (std::uint8_t invalid : {0, 251}) {
        Ask(device, EncodeCommand(invalid, code::SetId, Bytes{invalid}));
        EXPECT_EQ(device.DeviceId(), 9) << int(invalid);
    }
}

TEST(SimReplies, RegistersKeepWhatWasWritten)
{
    Device device;
    // Codec writes are {0, register, value} and reads are {1, register}. DSP addresses and values
    // are two bytes, low byte first, so 34 12 is register 0x1234 and 0A 01 is the value 0x010A.
    Ask(device, Command(code::CodecRegister, {0, 0x21, 0x5A}));
    Ask(device, Command(code::DspRegisterWrite, {0x34, 0x12, 0x0A, 0x01}));
    EXPECT_EQ(Ask(device, Command(code::CodecRegister, {1, 0x21})).payload, Bytes{0x5A});
    EXPECT_EQ(Ask(device, Command(code::DspRegisterRead, {0x34, 0x12})).payload, (Bytes{0x0A, 0x01}));
    EXPECT_EQ(device.CodecRegister(0x21), 0x5A);
    EXPECT_EQ(device.DspRegister(0x1234), 0x010A);
}

TEST(SimReplies, LevelsAndAddressAreWhatWasSet)
{
    Device device;
    LevelReply levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<std::uint8_t>(0xF0 + i);
    device.SetLevels(levels);
    device.SetAddress({127, 0, 0, 9});
    EXPECT_EQ(Ask(device, Command(code::Levels)).payload, Bytes(levels.begin(), levels.end()));
    EXPECT_EQ(Ask(device, Command(code::DeviceIp)).payload, (Bytes{127, 0, 0, 9}));
    Ask(device, Command(code::SetIp, {127, 1, 2, 3}));
    EXPECT_EQ(device.Address(), (IpAddress{127, 1, 2, 3}));
}

TEST(SimReplies, EepromWritesLandAtTheirAddress)
{
    Device device;
    // Address 1 (low byte first), count 18, then the data. Reading 19 bytes from 0 gives the
    // untouched 0 and then 1 to 18.
    Bytes write{1, 0, 18};
    for (std::uint8_t i = 1; i <= 18; ++i)
        write.push_back(i);
    Ask(device, Command(code::WriteEeprom, write));
    Bytes expected{0};
    for (std::uint8_t i = 1; i <= 18; ++i)
        expected.push_back(i);
    EXPECT_EQ(Ask(device, Command(code::ReadEeprom, {0, 0, 19})).payload, expected);
    // A count larger than the data, or data past the end, writes only what fits.
    Ask(device, Command(code::WriteEeprom, {0xFF, 0, 5, 0xAB, 0xCD}));
    // Address 0xFF holds the last byte, so 0xAB lands there, while 0xCD past the end and the three
    // missing bytes are dropped. Likewise, a 3-byte read from 0xFE gives 0, 0 and then 0xFF for
    // the byte past the end.
    EXPECT_EQ(device.Eeprom().back(), 0xAB);
}
