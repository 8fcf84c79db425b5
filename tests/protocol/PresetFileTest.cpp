/*
 * Checks reading and writing of preset files and whole-unit files. A preset file is the 16-byte
 * FileSignature, a 1266-byte body and two unchecked line-end bytes, 1284 bytes in all. A unit file
 * is the signature, a 19-byte system block and 21 records of 1280 bytes each, 26915 bytes. Each
 * record holds 1278 data bytes and CR LF, and only the last line end may be missing. BuildUnitFile
 * writes presets that are not stored as 0x64 filler.
 */
#include "protocol/PresetFile.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

BSTM SignedFile(std::size_t size)
{
    // The signature is followed by 0x55 filler, so nothing but the signature is valid by
    // construction.
    BSTM file(size, 0x55);
    std::copy(FileSignature.begin(), FileSignature.end(), file.begin());
    return file;
}

TEST(PresetFile, BodyFollowsTheSignature)
{
    BSTM file = SignedFile(1284);
    // Each body byte holds its own index modulo 256, so both ends of the body can be traced to
    // their place in the file.
    std::iota(file.begin() + 16, file.begin() + 1282, std::uint8_t{0});
    const auto body = ParsePresetFile(file);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ((*body)[0], 0);
    EXPECT_EQ((*body)[1265], static_cast<std::uint8_t>(1265));
}

TEST(PresetFile, LineEndIsNotChecked)
{
    // The last two bytes are 0x55, not a line end, and the file still parses.
    EXPECT_TRUE(ParsePresetFile(SignedFile(1284)).has_value());
}

TEST(PresetFile, WrongLengthOrSignatureIsRefused)
{
    EXPECT_FALSE(ParsePresetFile(SignedFile(1283)).has_value());
    EXPECT_FALSE(ParsePresetFile(SignedFile(1285)).has_value());
    EXPECT_FALSE(ParsePresetFile(BSTM{}).has_value());
    EXPECT_FALSE(ParsePresetFile(BSTM(FileSignature.begin(), FileSignature.end())).has_value());
    BSTM lowerCase = SignedFile(1284);
    // Changing a single signature byte, at position 4 or at position 15, is enough to refuse the
    // file.
    lowerCase[4] = 'z';
    EXPECT_FALSE(ParsePresetFile(lowerCase).has_value());
    BSTM changed = SignedFile(1284);
    changed[15] = '-';
    EXPECT_FALSE(ParsePresetFile(changed).has_value());
}

TEST(UnitFile, RecordsAreTakenEvery1280Bytes)
{
    BSTM file = SignedFile(26915);
    std::iota(file.begin() + 16, file.begin() + 35, std::uint8_t{1});
    // The first byte of each record carries its record number. The position 35 + 1280 * k steps
    // over the signature, the system block and k whole records.
    for (std::size_t k = 0; k < 21; ++k)
        file[35 + 1280 * k] = static_cast<std::uint8_t>(k + 1);
    file[35 + 1280 * 20 + 1277] = 0xAA;

    const auto contents = ParseUnitFile(file);
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->systemBlock[0], 1);
    EXPECT_EQ(contents->systemBlock[18], 19);
    for (std::size_t k = 0; k < 21; ++k)
        EXPECT_EQ(contents->records[k][0], k + 1);
    EXPECT_EQ(contents->records[20][1277], 0xAA);
}

TEST(UnitFile, LastLineEndMayBeMissingNothingElse)
{
    // 26913 is two bytes short, just the missing last line end, and is accepted. Extra bytes after
    // the last record are accepted too. 26912 cuts into record data and is refused.
    EXPECT_TRUE(ParseUnitFile(SignedFile(26913)).has_value());
    EXPECT_TRUE(ParseUnitFile(SignedFile(30000)).has_value());
    EXPECT_FALSE(ParseUnitFile(SignedFile(26912)).has_value());
    EXPECT_FALSE(ParseUnitFile(SignedFile(26873)).has_value());
    EXPECT_FALSE(ParseUnitFile(BSTM(FileSignature.begin(), FileSignature.end() - 1)).has_value());
}

TEST(UnitFile, ForeignSignatureIsRefused)
{
    BSTM file = SignedFile(26915);
    file[3] = 'X';
    EXPECT_FALSE(ParseUnitFile(file).has_value());
}

TEST(UnitFile, WrittenFileReadsBack)
{
    SystemBlockBytes system{};
    system.fill(0x11);
    PresetFlags stored{};
    stored[20] = true;
    PresetSlots slots{};
    slots[20].fill(0xCD);
    slots[20][0] = 21;
    // Slot 0 is filled but its flag is false, so its record must come back as filler.
    slots[0].fill(0xEF); // not stored, so not written

    const BSTM file = BuildUnitFile(system, stored, slots);
    ASSERT_EQ(file.size(), 26915u);
    const auto contents = ParseUnitFile(file);
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->systemBlock, system);
    UnitRecordBytes filler;
    filler.fill(0x64);
    EXPECT_EQ(contents->records[0], filler);
    EXPECT_EQ(contents->records[20][0], 21);
    EXPECT_EQ(contents->records[20][1277], 0xCD);
    EXPECT_EQ(BSTM(file.end() - 2, file.end()), Hex("0D 0A"));
}

} // namespace
