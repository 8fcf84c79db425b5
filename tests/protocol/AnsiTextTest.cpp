#include "protocol/AnsiText.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiText, AsciiNameIsItsOwnBytes)
{
    EXPECT_EQ(ToAnsiBuffer(QStringLiteral("Mic 1")), Hex("4D 69 63 20 31"));
}

TEST(AnsiText, ChineseNameIsDoubleByteGbk)
{
    // 会议 ("meeting")
    EXPECT_EQ(ToAnsiBuffer(QString::fromUtf8("\xE4\xBC\x9A\xE8\xAE\xAE")), Hex("BB E1 D2 E9"));
    EXPECT_EQ(FromAnsiBytes(Hex("BB E1 D2 E9")), QString::fromUtf8("\xE4\xBC\x9A\xE8\xAE\xAE"));
}

TEST(AnsiText, CharactersGbkLacksBecomeQuestionMarks)
{
    // An emoji and a Thai letter sit between ASCII letters.
    EXPECT_EQ(ToAnsiBuffer(QString::fromUtf8("a\xF0\x9F\x8E\xA4" "b\xE0\xB8\x81" "c")), Hex("61 3F 62 3F 63"));
}

TEST(AnsiText, StopsAtFirstZeroCharacter)
{
    EXPECT_TRUE(ToAnsiBuffer(QString()).empty());
    EXPECT_EQ(ToAnsiBuffer(QString("ab") + QChar(0) + "cd"), Hex("61 62"));
}

TEST(AnsiText, BytesThatAreNotGbkBecomeQuestionMarks)
{
    // A lead byte with a bad trail byte, and a lead byte cut off at the end.
    EXPECT_EQ(FromAnsiBytes(Hex("41 81 20 42")), QStringLiteral("A? B"));
    EXPECT_EQ(FromAnsiBytes(Hex("41 BB")), QStringLiteral("A?"));
}

} // namespace
