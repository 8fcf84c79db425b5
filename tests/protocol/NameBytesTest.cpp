/*
 * Checks how QString names become fixed-width device fields and back. Channel names are 8 bytes
 * padded with zeros, and preset names are 14 bytes padded with blanks. Text goes out in the
 * double-byte encoding named below, and a name that is too long is cut at a character boundary.
 * NameText reads a field back as far as its first zero byte.
 */
#include "protocol/NameBytes.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

// 会 and 议 ("meeting"): BB E1 and D2 E9 in GBK.
const QString Hui = QString::fromUtf8("\xE4\xBC\x9A");
const QString Yi = QString::fromUtf8("\xE8\xAE\xAE");

// Copies any fixed-size name field into a BSTM, so it can be compared with Hex output.
BSTM Bytes(const auto& field)
{
    return BSTM(field.begin(), field.end());
}

TEST(NameBytes, ChannelNamesAreZeroPadded)
{
    EXPECT_EQ(Bytes(ToChannelNameBytes(QStringLiteral("Mic 1"))), Hex("4D 69 63 20 31 00 00 00"));
    // A ten-letter name is cut to its first eight bytes with no zero at the end.
    EXPECT_EQ(Bytes(ToChannelNameBytes(QStringLiteral("Microphone"))), Hex("4D 69 63 72 6F 70 68 6F"));
}

TEST(NameBytes, PresetNamesAreBlankPadded)
{
    EXPECT_EQ(Bytes(ToPresetNameBytes(QStringLiteral("Talk"))), Hex("54 61 6C 6B 20 20 20 20 20 20 20 20 20 20"));
    // The cut falls after 14 bytes, so the last byte is the blank taken from the text itself.
    EXPECT_EQ(Bytes(ToPresetNameBytes(QStringLiteral("A long preset name"))),
              Hex("41 20 6C 6F 6E 67 20 70 72 65 73 65 74 20"));
}

TEST(NameBytes, CutNeverSplitsADoubleByteCharacter)
{
    // "a" and four double-byte characters need 9 bytes; the last one does not fit in 8.
    EXPECT_EQ(Bytes(ToChannelNameBytes("a" + Hui + Yi + Hui + Yi)), Hex("61 BB E1 D2 E9 BB E1 00"));
    // Five double-byte characters need 10 bytes, so exactly four fit in 8 bytes with no padding.
    EXPECT_EQ(Bytes(ToChannelNameBytes(Hui + Yi + Hui + Yi + Hui)), Hex("BB E1 D2 E9 BB E1 D2 E9"));
    // "a" plus seven double-byte characters need 15 bytes. Six of them fit in 13, and one blank
    // pads the field to 14.
    EXPECT_EQ(Bytes(ToPresetNameBytes("a" + Hui + Yi + Hui + Yi + Hui + Yi + Hui)),
              Hex("61 BB E1 D2 E9 BB E1 D2 E9 BB E1 D2 E9 20"));
}

TEST(NameBytes, TextEndsAtTheFirstZeroByte)
{
    // The "A" after the first zero byte is ignored.
    EXPECT_EQ(NameText(Hex("49 6E 31 00 41 00 00 00")), QStringLiteral("In1"));
    EXPECT_EQ(NameText(Hex("BB E1 D2 E9 00 00 00 00")), Hui + Yi);
    // A full field with no zero is read to its end.
    EXPECT_EQ(NameText(Hex("4D 69 63 72 6F 70 68 6F")), QStringLiteral("Micropho"));
}

} // namespace
