/*
 * Checks the locale-independent text helpers: FormatC for printf-style strings, FloatToStrF in its
 * General, Fixed, Number and Exponent styles, and ParseFloatC and ParseIntC, which accept a number
 * only when it fills the whole text. One test changes the process-wide numeric locale and must set
 * it back to "C" so the other tests still see dot separators.
 */
#include "platform/core/CFormat.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(CFormat, PrintfStyleWithPointAsSeparator)
{
    EXPECT_EQ(FormatC("%4.2fKHz", 1.0), "1.00KHz");
    EXPECT_EQ(FormatC("%4.1fHz", 19.686), "19.7Hz");
    EXPECT_EQ(FormatC("+%3.1fdB", 12.0), "+12.0dB");
    EXPECT_EQ(FormatC("U%02d", 3), "U03");
    EXPECT_EQ(FormatC("%02X ", 0xAB), "AB ");
}

TEST(CFormat, IgnoresTheUsersNumericLocale)
{
    // A German numeric locale writes a comma as the decimal point, so output that followed it
    // would read "1,500 ms". setlocale returns null and changes nothing when the locale is not
    // installed.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (previous == nullptr)
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(FormatC("%4.3f ms", 1.5), "1.500 ms");
    EXPECT_EQ(ParseFloatC("2.5"), 2.5);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(CFormat, GeneralFormat)
{
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {20, 4, "20"},        {100, 4, "100"},         {1, 4, "1"},           {10, 4, "10"},
        {18, 5, "18"},        {-6, 5, "-6"},           {0, 5, "0"},           {-180, 5, "-180"},
        {2.5, 4, "2.5"},      {1234.5678, 4, "1235"},  {0.000123, 4, "0.000123"},
        {12345, 4, "1.235E+0004"}, {0.000001, 4, "1E-0006"},
    };
    // Precision counts significant digits and the last argument counts exponent digits. So
    // 1234.5678 rounds to 1235, while 12345 would need a fifth digit and turns into 1.235E+0004.
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, FloatFormat::General, c.precision, 4), c.text) << c.value;
}

TEST(CFormat, FixedExponentAndNumberFormats)
{
    EXPECT_EQ(FloatToStrF(3.14159, FloatFormat::Fixed, 15, 2), "3.14");
    EXPECT_EQ(FloatToStrF(-0.5, FloatFormat::Fixed, 15, 0), "-0");
    // Fixed falls back to exponent form once the integer part, here six digits, has more digits
    // than the precision of 4.
    EXPECT_EQ(FloatToStrF(123456, FloatFormat::Fixed, 4, 2), "1.235E+5");
    EXPECT_EQ(FloatToStrF(1234567.891, FloatFormat::Number, 15, 2), "1,234,567.89");
    EXPECT_EQ(FloatToStrF(-1234.5, FloatFormat::Number, 15, 1), "-1,234.5");
    EXPECT_EQ(FloatToStrF(1500, FloatFormat::Exponent, 4, 2), "1.500E+03");
    EXPECT_EQ(FloatToStrF(NAN, FloatFormat::General, 4, 4), "NAN");
}

TEST(CFormat, ParsesWholeNumbersOnly)
{
    EXPECT_EQ(ParseFloatC(" 1.5 "), 1.5);
    EXPECT_EQ(ParseFloatC("+2"), 2.0);
    EXPECT_EQ(ParseFloatC("-0.25"), -0.25);
    EXPECT_EQ(ParseIntC("250"), 250);
    for (const char* bad : {"", " ", "1,5", "1.5x", "+-1", "--1", "x"})
        EXPECT_FALSE(ParseFloatC(bad).has_value()) << bad;
    EXPECT_FALSE(ParseIntC("1.5").has_value());
    EXPECT_FALSE(ParseIntC("99999999999").has_value());
}

} // namespace
