/*
 * Checks how the simulated unit turns its image into the preset stream and back, and how presets
 * are stored, named, recalled, uploaded and downloaded. RecordToStream and StreamToRecord convert
 * between the record part of a UnitImage and the stream the editor moves, widening four
 * single-byte effect fields to two bytes. The Device keeps 21 slots of such streams. The chunked
 * read requests and the Download parts all carry that stream. The helpers below drive the Device
 * through Ask the way the editor's requests would.
 */
#include "simulator/Codes.h"
#include "simulator/PresetStream.h"

#include "tools/SimTestSupport.h"

using namespace zpt550sim;
using namespace zpt550sim::layout;
using namespace simtest;

namespace {

// Reads the 26 chunks of a stream the way the editor does and joins their data.
Bytes ReadChunks(Device& device, std::uint8_t request, std::uint8_t reply)
{
    Bytes joined;
    for (std::uint8_t k = 0; k < ChunkCount; ++k) {
        const Frame frame = Ask(device, Command(request, {k}));
        EXPECT_EQ(frame.code, reply);
        EXPECT_EQ(frame.payload.size(), 1 + ChunkSize);
        EXPECT_EQ(frame.payload.at(0), k);
        // Each reply carries the chunk number first and then ChunkSize stream bytes, so the joined
        // data can run past the stream's own size.
        joined.insert(joined.end(), frame.payload.begin() + 1, frame.payload.end());
    }
    return joined;
}

Bytes NameOf(Device& device, std::uint8_t index)
{
    // The reply echoes the index first, and stripping it leaves the name bytes. The index is
    // 0-based, so preset 3's name is read at index 2.
    const Bytes payload = Ask(device, Command(code::ReadPresetName, {index})).payload;
    return {payload.begin() + 1, payload.end()};
}

void StoreAs(Device& device, std::uint8_t preset, std::string_view name)
{
    // The name comes first: PresetName sets the name that the following Store saves with the
    // image, and both must be acked.
    EXPECT_EQ(Ask(device, Command(code::PresetName, Text(name))).code, code::Ack);
    EXPECT_EQ(Ask(device, Command(code::Store, {preset})).code, code::Ack);
}

} // namespace

TEST(SimPresetStream, WidensTheFourSingleEffectBytes)
{
    const Bytes stream = RecordToStream(DefaultUnitImage());
    ASSERT_EQ(stream.size(), StreamSize);
    // The stream begins with the stored flag and a second byte, then the 14-byte preset name from
    // offset 2.
    EXPECT_EQ(Bytes(stream.begin() + 2, stream.begin() + 16), Text("Default Preset"));
    // input mask, effect on, volume 55, camera default 1, each followed by a zero byte
    EXPECT_EQ(Bytes(stream.begin() + 520, stream.begin() + 528), (Bytes{0, 0, 0, 0, 55, 0, 1, 0}));
    // Fields after the widened ones sit four bytes further on in the stream than in the record.
    EXPECT_EQ(Bytes(stream.begin() + 1274, stream.begin() + 1276), (Bytes{1, 0})) << "work status";
}

TEST(SimPresetStream, StreamAndRecordConvertBothWays)
{
    UnitImage image{};
    // A pattern in every byte, so any shifted or dropped byte in the round trip shows up.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    UnitImage back{};
    StreamToRecord(RecordToStream(image), back);
    // Only the record part, from Record on, survives the round trip. The bytes before Record have
    // no place in the stream and come back zero.
    EXPECT_TRUE(std::equal(image.begin() + Record, image.end(), back.begin() + Record));
    EXPECT_TRUE(std::all_of(back.begin(), back.begin() + Record, [](std::uint8_t b) { return b == 0; }));
}

TEST(SimPresetStream, HighBytesOfWidenedFieldsAreIgnored)
{
    Bytes stream = RecordToStream(DefaultUnitImage());
    // Offset 520 is the low byte of the widened input mask and 521 its high byte. The high byte
    // must be dropped rather than spill into the effect-on field, which stays 0 as in the default.
    stream[520] = 0x0F;
    stream[521] = 0xAA;
    UnitImage image = DefaultUnitImage();
    StreamToRecord(stream, image);
    EXPECT_EQ(image[Effect + eff::InputMask], 0x0F);
    EXPECT_EQ(image[Effect + eff::On], 0);
}

TEST(SimPresets, ImageChunksCarryTheCurrentPresetStream)
{
    Device device;
    Ask(device, Command(code::Gain, {8, 0x2C, 0x01}));
    Bytes expected = RecordToStream(device.Image());
    // The chunks cover ChunkCount × ChunkSize bytes, so the expected stream is padded with zeros
    // to that size.
    expected.resize(ChunkCount * ChunkSize, 0);
    EXPECT_EQ(ReadChunks(device, code::ReadImage, code::ImageChunk), expected);
}

TEST(SimPresets, StoreKeepsTheImageUnderItsNumberAndName)
{
    Device device;
    Ask(device, Command(code::Gain, {8, 0x2C, 0x01}));
    StoreAs(device, 3, "Board Room    ");

    EXPECT_TRUE(device.IsPresetStored(3));
    EXPECT_EQ(device.CurrentPreset(), 3);
    // The flags reply has one byte per slot, with 0xFF at index preset − 1 for a stored slot.
    Bytes flags(21, 0);
    flags[2] = 0xFF;
    EXPECT_EQ(Ask(device, Command(code::PresetFlags)).payload, flags);
    EXPECT_EQ(NameOf(device, 2), Text("Board Room    "));
    EXPECT_EQ(Ask(device, Command(code::CurrentPreset)).payload, Bytes{3});
}

TEST(SimPresets, RecallLoadsAStoredPresetOrTheFactoryOne)
{
    Device device;
    Ask(device, Command(code::Gain, {8, 0x2C, 0x01}));
    StoreAs(device, 3, "Board Room    ");
    const UnitImage stored = device.Image();
    // Gain and the group table change after storing, so the recall has one change to undo and one
    // it must leave alone.
    Ask(device, Command(code::Gain, {8, 0x00, 0x00}));
    Ask(device, Command(code::GroupControl, {0, 50, 1, 3}));

    EXPECT_EQ(Ask(device, Command(code::Recall, {3})).code, code::Ack);
    UnitImage expected = stored;
    const UnitImage recalled = device.Image();
    std::copy_n(recalled.begin(), GroupTableSize, expected.begin()); // the group table is no preset's
    // The recalled record starts with the stored flag, as the slot's stream does.
    expected[Record] = StoredFlag;
    EXPECT_EQ(recalled, expected);

    // Preset 0 is the factory preset: recalling it sets the current preset to 0 and the record
    // part to the defaults.
    Ask(device, Command(code::Recall, {0}));
    EXPECT_EQ(device.CurrentPreset(), 0);
    const UnitImage factory = device.Image();
    EXPECT_TRUE(std::equal(factory.begin() + Record, factory.end(), DefaultUnitImage().begin() + Record));
}

TEST(SimPresets, RecallOfAnEmptyOrUnknownSlotChangesNothing)
{
    Device device;
    Ask(device, Command(code::Gain, {8, 0x2C, 0x01}));
    device.SetCurrentPreset(4);
    const UnitImage before = device.Image();
    // Slot 5 is empty, and 22 and 200 lie past the 21 slots. Each recall is still acked.
    for (std::uint8_t preset : {5, 22, 200}) {
        EXPECT_EQ(Ask(device, Command(code::Recall, {preset})).code, code::Ack);
        EXPECT_EQ(device.Image(), before) << int(preset);
        EXPECT_EQ(device.CurrentPreset(), 4) << int(preset);
    }
}

TEST(SimPresets, UploadReadsTheSelectedSlot)
{
    Device device;
    StoreAs(device, 2, "Two           ");
    Ask(device, Command(code::Gain, {8, 0x2C, 0x01}));
    StoreAs(device, 5, "Five          ");

    // SelectPreset picks which slot the ReadSlot chunks read. Here that is the second of two
    // stored slots, which has a different gain.
    Ask(device, Command(code::SelectPreset, {5}));
    Bytes expected = device.PresetSlot(5);
    expected.resize(ChunkCount * ChunkSize, 0);
    // Slot chunks are answered with the request's own code.
    EXPECT_EQ(ReadChunks(device, code::ReadSlot, code::ReadSlot), expected);
    EXPECT_EQ(expected[0], StoredFlag);
    EXPECT_EQ(Bytes(expected.begin() + 2, expected.begin() + 16), Text("Five          "));
}

TEST(SimPresets, DownloadPartsFillASlot)
{
    Device device;
    Bytes stream = RecordToStream(DefaultUnitImage());
    stream[0] = StoredFlag;
    std::copy_n(Text("Downloaded    ").begin(), 14, stream.begin() + 2);
    stream[1000] = 0x42;
    stream[1267] = 0x43;

    EXPECT_EQ(Ask(device, Command(code::FactoryDefault)).code, code::Ack);
    for (std::uint8_t part = 0; part < ChunkCount; ++part) {
        // Parts 0 to 24 carry 50 bytes at offset part × 50, and part 25 carries the last 18, so 25
        // × 50 + 18 = 1268 bytes are sent.
        const std::size_t size = part < 25 ? 50 : 18;
        const auto from = stream.begin() + part * 50;
        // Each part's payload is the part number, the slot index and the data. Slot index 6 is
        // preset 7, as the name index 6 below also shows.
        const Frame reply = Ask(device, Command(code::Download, Concat({part, 6}, Bytes(from, from + size))));
        EXPECT_EQ(reply.code, code::Download);
        // Each part is answered with the Download code and the part number alone.
        EXPECT_EQ(reply.payload, Bytes{part});
    }
    EXPECT_TRUE(device.IsPresetStored(7));
    EXPECT_EQ(device.PresetSlot(7), stream);
    EXPECT_EQ(NameOf(device, 6), Text("Downloaded    "));

    Ask(device, Command(code::Recall, {7}));
    // Stream offset 1000 lands at record offset 996, because past the four widened effect fields
    // the stream runs four bytes ahead.
    EXPECT_EQ(device.Image()[Record + 996], 0x42);
}

TEST(SimPresets, DownloadOutsideTheSlotsIsAnsweredButIgnored)
{
    Device device;
    // Part 26 is past the last part, slot index 21 would be a 22nd preset, and a lone byte has no
    // slot index. Each gets the Download reply but stores nothing.
    for (const Bytes& payload : {Bytes{26, 0, 1, 2}, Bytes{0, 21, 0xFF}, Bytes{3}}) {
        EXPECT_EQ(Ask(device, Command(code::Download, payload)).code, code::Download);
        for (int preset = 1; preset <= 21; ++preset)
            EXPECT_FALSE(device.IsPresetStored(preset));
    }
    // The last part may not run past the stream.
    Ask(device, Command(code::Download, Concat({25, 0}, Bytes(50, 0xEE))));
    // Slot 1's stream keeps its size: of the 50 bytes only those up to the stream's end are
    // written, so its last byte becomes 0xEE.
    EXPECT_EQ(device.PresetSlot(1).size(), StreamSize);
    EXPECT_EQ(device.PresetSlot(1).back(), 0xEE);
}

TEST(SimPresets, FactoryDefaultForgetsPresetsAndSettings)
{
    Device device;
    StoreAs(device, 1, "One           ");
    Ask(device, Command(code::GroupControl, {0, 50, 1, 3}));
    Ask(device, Command(code::FactoryDefault));
    EXPECT_EQ(device.Image(), DefaultUnitImage());
    EXPECT_EQ(device.CurrentPreset(), 0);
    EXPECT_FALSE(device.IsPresetStored(1));
    EXPECT_EQ(NameOf(device, 0), Text("Default Preset"));
}

TEST(SimPresets, SlotAccessorsCheckTheirArguments)
{
    Device device;
    // Slots are numbered 1 to 21, so 0 and 22 throw, and a stream of the wrong length is refused.
    EXPECT_THROW(device.PresetSlot(0), std::out_of_range);
    EXPECT_THROW(device.PresetSlot(22), std::out_of_range);
    EXPECT_THROW(device.SetPresetSlot(1, Bytes(10, 0)), std::length_error);
    Bytes stream = RecordToStream(DefaultUnitImage());
    stream[0] = StoredFlag;
    // A stream whose first byte is StoredFlag marks its slot as stored.
    device.SetPresetSlot(21, stream);
    EXPECT_TRUE(device.IsPresetStored(21));
}
