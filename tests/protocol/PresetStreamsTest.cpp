/*
 * Checks how LUnitControl writes its preset as file text, loads a preset body and sends every
 * parameter again, assembles image and preset-slot chunks, and builds the unit file. DefaultBody
 * takes the serialised preset without its signature. Chunks lays a body out in the 26 numbered
 * 50-byte chunks that ApplyImageChunk and ApplyPresetSlotChunk read. The expected positions in the
 * command list come from the fixed order in which loading sends commands.
 */
#include "ModelFixture.h"

#include "protocol/CommandCode.h"
#include "protocol/PresetFile.h"

#include "support/HexBytes.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace Layout = UnitImageLayout;
namespace Body = PresetBodyLayout;
namespace Code = CommandCode;
using namespace std::string_literals;

namespace {

class PresetStreams : public ModelFixture {
protected:
    PresetBodyBytes DefaultBody() const
    {
        // SerializePreset returns the signature and then the body, so removing the 16 signature
        // bytes leaves the 1266-byte body.
        const std::string text = model.SerializePreset();
        PresetBodyBytes body;
        std::copy(text.begin() + FileSignature.size(), text.end(), body.begin());
        return body;
    }

    // A stream holding the body, the given unit-settings tail and the used flag, in chunks
    // of [index, 50 bytes].
    static std::vector<BSTM> Chunks(const PresetBodyBytes& body, std::uint8_t tailByte)
    {
        // The stream is 1300 bytes. Byte 0 is the used flag, the body fills bytes 2 to 1268, and
        // bytes 1268 to 1282 hold 14 bytes of unit settings.
        BSTM stream(26 * 50, 0);
        stream[0] = 0xFF;
        std::copy(body.begin(), body.end(), stream.begin() + 2);
        std::fill(stream.begin() + 1268, stream.begin() + 1282, tailByte);
        std::vector<BSTM> chunks;
        for (std::size_t k = 0; k < 26; ++k) {
            // Each chunk is its index byte followed by 50 stream bytes, 51 bytes in all.
            BSTM chunk{static_cast<std::uint8_t>(k)};
            chunk.insert(chunk.end(), stream.begin() + 50 * k, stream.begin() + 50 * k + 50);
            chunks.push_back(chunk);
        }
        return chunks;
    }
};

TEST_F(PresetStreams, DefaultPresetSerialisesToTheFileText)
{
    const std::string text = model.SerializePreset();
    ASSERT_EQ(text.size(), 1282u);
    EXPECT_EQ(text.substr(0, 30), "***ZPT550V010***Default Preset");
    EXPECT_EQ(text.substr(16 + Body::Inputs, 8), "In1\0\0\0\0\0"s);
    // Effect bus input mask, effect on, volume 55 and camera input 1, each widened to 16 bits.
    EXPECT_EQ(text.substr(16 + Body::EffectInputMask, 8), "\0\0\0\0\x37\0\x01\0"s);
    EXPECT_EQ(text.substr(16 + Body::Outputs, 8), "Out1\0\0\0\0"s);

    // Adding the line end gives a 1284-byte preset file, which must parse back to the same body.
    const std::string file = text + std::string(LineEnd);
    const BSTM bytes(file.begin(), file.end());
    const auto body = ParsePresetFile(bytes);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(*body, DefaultBody());
}

TEST_F(PresetStreams, AFileCarriesEveryEditIntoAnotherModel)
{
    model.SetChannelName(3, {'T', 'a', 'l', 'k'});
    model.SetPeqBand(12, 6, {0x00100010, 0x0301}, 1);
    model.SetMatrix(18, 0x00F0);
    model.SetEffectOutput(1, 99);
    model.SetCameraDefault(8);
    model.SetAecParam(5, 1);
    model.SetSubCtrl(1, 0x00030150);
    model.SetMute(18, 1);

    RecordingHost otherHost;
    // The second model gets its own host but shares the preset lists. Matching images show that
    // the file carried every edit made above.
    LUnitControl other(otherHost, presetLists);
    other.LoadPresetAndSend(DefaultBody());

    EXPECT_EQ(other.GetImage(), model.GetImage());
}

TEST_F(PresetStreams, LoadingSendsEveryParameterForcedInOrder)
{
    PresetBodyBytes body = DefaultBody();
    // The device id is set before loading, so every command must carry 3.
    host.deviceId = 3;
    model.LoadPresetAndSend(body);

    std::vector<std::uint8_t> expected = {Code::CM_MCS_BEGIN_PARAMS, Code::CM_MCS_PRESETNAME};
    for (int input = 0; input < 8; ++input)
        expected.insert(expected.end(), {Code::CM_MCS_CHANNEL_NAME, Code::CM_MCS_PHANTOM, Code::CM_MCS_INPUT_LEVEL,
                                         Code::CM_MCS_FBT_LEVEL, Code::CM_MCS_GATE, Code::CM_MCS_HIGH_PASS,
                                         Code::CM_MCS_LOW_PASS, Code::CM_MCS_GAIN, Code::CM_MCS_POLARITY,
                                         Code::CM_MCS_LINK});
    expected.insert(expected.end(), {Code::CM_MCS_CHANNEL_NAME, Code::CM_MCS_MATRIX, Code::CM_MCS_EFFECT_OUTPUT,
                                     Code::CM_MCS_CAMERA_DEFAULT, Code::CM_MCS_AUTOMIX_SLOPE, Code::CM_MCS_MIX_GATE,
                                     Code::CM_MCS_MIX_GATE, Code::CM_MCS_ECHO, Code::CM_MCS_RVB, Code::CM_MCS_COMP});
    expected.insert(expected.end(), 6, Code::CM_MCS_AEC_PARAM);
    expected.push_back(Code::CM_MCS_GAIN);
    for (int output = 0; output < 8; ++output)
        expected.insert(expected.end(), {Code::CM_MCS_CHANNEL_NAME, Code::CM_MCS_MATRIX, Code::CM_MCS_HIGH_PASS,
                                         Code::CM_MCS_LOW_PASS, Code::CM_MCS_COMP, Code::CM_MCS_GAIN,
                                         Code::CM_MCS_POLARITY, Code::CM_MCS_DELAY, Code::CM_MCS_LINK});
    expected.insert(expected.end(), 17, Code::CM_MCS_MUTE);
    expected.insert(expected.end(), 101, Code::CM_MCS_PEQ);
    expected.insert(expected.end(), 2, Code::CM_MCS_DSP_SUB_CTRL);

    // The count is 2 + 8 * 10 + 10 + 6 + 1 + 8 * 9 + 17 + 101 + 2 = 291. That is begin and name,
    // the inputs, the effect bus, the echo canceller, one gain, the outputs, the mutes, the EQ
    // bands and the sub-controls.
    ASSERT_EQ(expected.size(), 291u);
    EXPECT_EQ(host.SentCodes(), expected);
    for (const auto& [command, force] : host.sent) {
        EXPECT_TRUE(force);
        EXPECT_EQ(command.GetDeviceId(), 3);
    }
}

// Body offsets: input C is at 14 + 2 * 62; output 1 at 610; unit settings at 1218.
TEST_F(PresetStreams, CraftedBodyStoresAndSendsItsFields)
{
    PresetBodyBytes body = DefaultBody();
    const std::size_t inputC = Body::Inputs + 2 * 62;
    body[inputC + Layout::Input::Polarity] = 2;
    // Setting the high byte of the FBT level gives 0x0100 in the model, while the wire payload
    // carries only its low byte.
    body[inputC + Layout::Input::FbtLevel + 1] = 0x01;
    body[Body::EffectInputMask] = 0x05;
    body[Body::EffectInputMask + 1] = 0x80;
    body[Body::EffectOn] = 1;
    // The 0x7F in the high byte of EffectOn shows in neither the payload nor GetEffectOn.
    body[Body::EffectOn + 1] = 0x7F;
    body[Body::Outputs + Layout::Output::Delay] = 0x40;
    body[Body::Settings + Layout::UnitSettings::InputMute] = 0b100;
    body[Body::Settings + Layout::UnitSettings::OutputPeqBypass + 2] = 0b1000000;
    body[Body::Settings + Layout::UnitSettings::OutputSubCtrl + 3] = 0xAB;

    model.LoadPresetAndSend(body);
    ASSERT_EQ(host.sent.size(), 291u);
    const auto payload = [&](std::size_t index) { return host.sent.at(index).command.GetPayload(); };

    EXPECT_EQ(payload(0), Hex("01"));
    // Input C: name at 22, FBT level at 25 (low byte only), polarity at 30.
    EXPECT_EQ(payload(25), Hex("02 00"));
    EXPECT_EQ(model.GetFbtLevel(2), 0x0100);
    EXPECT_EQ(payload(30), Hex("02 01"));
    EXPECT_EQ(ReadU16(model.GetImage(), Layout::InputOffset(2) + Layout::Input::Polarity), 2);
    // Effect bus from 82: the matrix keeps the whole field on the wire, the model its low byte.
    EXPECT_EQ(payload(83), Hex("12 05 80"));
    EXPECT_EQ(model.GetMatrix(18), 0x05);
    EXPECT_EQ(payload(84), Hex("01 37"));
    EXPECT_EQ(model.GetEffectOn(), 1);
    // Output 1 from 99: delay at 106.
    EXPECT_EQ(payload(106), Hex("08 40 00"));
    // Mutes from 171: input C muted.
    EXPECT_EQ(payload(173), Hex("02 01"));
    // Mute entry 8 is channel 18, after the eight inputs.
    EXPECT_EQ(payload(171 + 8), Hex("12 00"));
    // EQ bands from 188: output 2, band 6 bypassed, is the last band of output 2.
    EXPECT_EQ(payload(188 + 8 * 5 + 5 + 7 + 6), Hex("09 06 78 00 0E 01 19 00 01"));
    // The last sub-control command carries the OutputSubCtrl field, and the 0xAB written into its
    // fourth byte ends the payload.
    EXPECT_EQ(payload(290), Hex("01 64 00 00 AB"));
}

TEST_F(PresetStreams, LoadingKeepsWhatAPresetFileDoesNotCarry)
{
    model.SetDelayUnit(2);
    model.SetWorkStatus(0);
    model.SetEqBypassMask(4, 0b10000);
    model.SetEqBypassMask(18, 1);
    model.SetEqBypassMask(9, 0b10);
    const UnitImageBytes before = model.GetImage();

    model.LoadPresetAndSend(DefaultBody());

    const auto tail = [](const UnitImageBytes& image) {
        // Everything from offset 48 of the settings onward must survive the load unchanged.
        return std::vector<std::uint8_t>(image.begin() + Layout::Settings + 48, image.end());
    };
    EXPECT_EQ(tail(model.GetImage()), tail(before));
    EXPECT_EQ(model.GetDelayUnit(), 2);
}

TEST_F(PresetStreams, ImageChunksBecomeTheCurrentPresetAfterTheLast)
{
    PresetBodyBytes body = DefaultBody();
    body[Body::Name] = 'X';
    // The high byte of the effect volume is set, but the model reports only 70, the low byte.
    body[Body::EffectVolume] = 70;
    body[Body::EffectVolume + 1] = 0x12;
    const auto chunks = Chunks(body, 0x01);

    // The first 25 chunks change nothing visible. Only the chunk with index 25 makes the stream
    // the current preset.
    for (std::size_t k = 0; k < 25; ++k)
        model.ApplyImageChunk(chunks[k]);
    EXPECT_EQ(model.GetPresetName()[0], 'D');

    model.ApplyImageChunk(chunks[25]);
    EXPECT_EQ(model.GetPresetName()[0], 'X');
    EXPECT_EQ(model.GetEffectVolume(), 70);
    // The 0x01 tail fills these 16-bit settings with 0x0101, so they come from the unit-settings
    // part of the stream.
    EXPECT_EQ(model.GetDelayUnit(), 0x0101);
    EXPECT_EQ(model.GetWorkStatus(), 0x0101);
    EXPECT_EQ(model.GetEqBypassMask(9), 0x0101);
    EXPECT_EQ(model.GetImage()[Layout::PresetRecord], 0);
    EXPECT_EQ(model.GetGroupCtrl(0), 100u);
    // Applying the chunks sends nothing to the host.
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(PresetStreams, ShortChunksAreIgnored)
{
    const UnitImageBytes before = model.GetImage();
    model.ApplyImageChunk({});
    model.ApplyImageChunk(BSTM(50, 25));
    EXPECT_EQ(model.GetImage(), before);
}

TEST_F(PresetStreams, UnitFileHoldsTheUploadedPresetsAndFillsTheRest)
{
    BSTM flags(21, 0);
    // Flags 2 and 6 being 0xFF mark presets 3 and 7 as stored.
    flags[2] = 0xFF;
    flags[6] = 0xFF;
    model.ApplyPresetFlags(flags);
    BSTM system(19);
    std::iota(system.begin(), system.end(), std::uint8_t{0xA0});
    model.ApplySystemBlock(system);
    PresetBodyBytes body = DefaultBody();
    for (const int preset : {3, 7}) {
        // The first body byte is marked with the preset number, so each record can be told apart
        // in the file.
        body[0] = static_cast<std::uint8_t>('0' + preset);
        for (const BSTM& chunk : Chunks(body, 0x01))
            model.ApplyPresetSlotChunk(preset, chunk);
    }

    const BSTM file = model.UnitFileBytes();
    ASSERT_EQ(file.size(), 26915u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 16), FileSignature);
    EXPECT_TRUE(std::equal(system.begin(), system.end(), file.begin() + 16));
    for (int preset = 1; preset <= 21; ++preset) {
        // Record byte 0 holds the preset number, and record byte k + 1 holds stream byte k. So
        // record[1] is the used flag and record[3] is the first body byte.
        const auto record = file.begin() + 35 + 1280 * (preset - 1);
        EXPECT_EQ(BSTM(record + 1278, record + 1280), Hex("0D 0A"));
        if (preset == 3 || preset == 7) {
            EXPECT_EQ(record[0], preset);
            EXPECT_EQ(record[1], 0xFF);
            EXPECT_EQ(record[3], '0' + preset);
            EXPECT_EQ(record[1277], 0x01) << "stream byte 1276, in the unit-settings tail";
        } else {
            EXPECT_TRUE(std::all_of(record, record + 1278, [](std::uint8_t b) { return b == 0x64; }))
                << "preset " << preset;
        }
    }
}

TEST_F(PresetStreams, SlotChunksOfAPresetOutsideU01ToU21AreIgnored)
{
    model.ApplyPresetFlags(BSTM(21, 0xFF));
    const BSTM empty = model.UnitFileBytes();
    for (const BSTM& chunk : Chunks(DefaultBody(), 0x01)) {
        // Presets 0 and 22 lie outside 1 to 21, so the file must stay as it was.
        model.ApplyPresetSlotChunk(0, chunk);
        model.ApplyPresetSlotChunk(22, chunk);
    }
    EXPECT_EQ(model.UnitFileBytes(), empty);
}

TEST_F(PresetStreams, SystemBlockAndGroupTableNeedTheirWholeRecords)
{
    BSTM table(24);
    std::iota(table.begin(), table.end(), std::uint8_t{1});
    model.ApplyGroupTable(BSTM(23, 0));
    EXPECT_EQ(model.GetGroupCtrl(7), 100u);
    model.ApplyGroupTable(table);
    // Each of the eight controls takes three bytes, low byte first: bytes 1, 2 and 3 read as
    // 0x030201. The 23-byte table was ignored and left the 100 default.
    EXPECT_EQ(model.GetGroupCtrl(0), 0x030201u);
    EXPECT_EQ(model.GetGroupCtrl(7), 0x181716u);

    // An 18-byte system block is ignored, so the file keeps zeros where the block goes.
    model.ApplySystemBlock(BSTM(18, 0xEE));
    const BSTM file = model.UnitFileBytes();
    EXPECT_TRUE(std::all_of(file.begin() + 16, file.begin() + 35, [](std::uint8_t b) { return b == 0; }));
}

TEST_F(PresetStreams, OnlyFullFlagsCountAsStored)
{
    BSTM flags(21, 0x01);
    flags[0] = 0xFF;
    flags[20] = 0xFF;
    model.ApplyPresetFlags(flags);
    for (int index = 0; index < 21; ++index)
        EXPECT_EQ(model.IsPresetStored(index), index == 0 || index == 20) << index;

    // A 20-byte flag list is ignored, so preset 1 keeps its earlier 0x01 flag and is not stored.
    // MarkPresetStored then accepts index 1 but not index 21.
    model.ApplyPresetFlags(BSTM(20, 0xFF));
    EXPECT_FALSE(model.IsPresetStored(1));
    model.MarkPresetStored(1);
    model.MarkPresetStored(21);
    EXPECT_TRUE(model.IsPresetStored(1));
    EXPECT_FALSE(model.IsPresetStored(21));
}

TEST_F(PresetStreams, PresetNameNeedsFourteenBytes)
{
    const std::string name = "Meeting Room 2";
    // Thirteen bytes are one short of a name, so the image keeps "Default Preset".
    model.ApplyPresetName(BSTM(name.begin(), name.begin() + 13));
    EXPECT_EQ(ImageText(Layout::PresetName, 14), "Default Preset");
    model.ApplyPresetName(BSTM(name.begin(), name.end()));
    EXPECT_EQ(ImageText(Layout::PresetName, 14), name);
}

class PresetNames : public ModelFixture {};

TEST_F(PresetNames, ResetNamesEveryUserPresetInBothLists)
{
    model.ResetPresetNameLists();
    ASSERT_EQ(presetLists.recall.size(), 21u);
    ASSERT_EQ(presetLists.store.size(), 21u);
    const PresetNameBytes name = {'D', 'e', 'f', 'a', 'u', 'l', 't', ' ', 'P', 'r', 'e', 's', 'e', 't'};
    for (int k = 0; k < 21; ++k) {
        // Recall rows are numbered 1 to 21 after the factory row, and store rows 0 to 20.
        EXPECT_EQ(presetLists.recall[k], (RecordingPresetLists::Row{k + 1, name}));
        EXPECT_EQ(presetLists.store[k], (RecordingPresetLists::Row{k, name}));
    }
}

TEST_F(PresetNames, ZeroBytesShowAsBlanks)
{
    BSTM payload(15, 0);
    payload[0] = 4;
    payload[1] = 'A';
    // Preset 5 lands on recall row 5 and store row 4. The zero bytes in the 14 name bytes after
    // the payload's first byte show as blanks.
    model.ShowPresetName(5, payload);
    const PresetNameBytes name = {'A', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(presetLists.recall, (std::vector<RecordingPresetLists::Row>{{5, name}}));
    EXPECT_EQ(presetLists.store, (std::vector<RecordingPresetLists::Row>{{4, name}}));
}

TEST_F(PresetNames, ForeignPresetNumbersAndShortPayloadsAreIgnored)
{
    model.ShowPresetName(0, BSTM(15, 'x'));
    model.ShowPresetName(22, BSTM(15, 'x'));
    // Presets 0 and 22 are outside 1 to 21, and a 14-byte payload is one short, so no list
    // changes.
    model.ShowPresetName(1, BSTM(14, 'x'));
    EXPECT_TRUE(presetLists.recall.empty());
    EXPECT_TRUE(presetLists.store.empty());
}

} // namespace
