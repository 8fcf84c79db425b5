/*
 * Pins, case by case, how the band editor's entry texts become positions and codes, and how
 * positions become text. It covers frequency, Q and gain entries with and without a comma, three
 * ways of turning the owner's hertz into a step, four ways of turning decibels into a gain
 * position, and the clamped frequency code.
 */
#include "controls/BandEntry.h"
#include "protocol/EditorConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr std::optional<int> Refused = std::nullopt;

// The frequency whose step count from 1 kHz is v.
double HertzOfSteps(double v)
{
    // Step 0 is 1 kHz, and each step multiplies by FreqStepRatio, so negative counts give lower
    // frequencies.
    return 1000 * std::pow(EditorConstants::FreqStepRatio, v);
}

} // namespace

TEST(BandEntry, FrequencyEntry)
{
    struct Case {
        const char* text;
        std::optional<int> position;
        const char* shown;
    };
    // Entries land on steps -170 to 130, shown as 19.7Hz and 20.16KHz, and "2.5k" lands on step
    // 40, shown as 2.52KHz. "0" is refused, while "0.0" clamps to the bottom step.
    const std::vector<Case> cases = {
        {"2.5k", 40, "2.52KHz"},
        {"1kHz", 0, "1.00KHz"},
        {"1000", 0, "1.00KHz"},
        {"500Hz", -30, "500.0Hz"},
        {"1,5k", 0, "1.00KHz"}, // the comma passes the check but ends the number
        {"0.0", -170, "19.7Hz"},
        {".5", -170, "19.7Hz"},
        {"30000", 130, "20.16KHz"},
        {"20k", 130, "20.16KHz"},
        {"1 kHz", Refused, ""},
        {"0", Refused, ""},
        {"Hz", Refused, ""},
        {"", Refused, ""},
        {".", Refused, ""},
        {"1.2.3", Refused, ""},
        {"-5", Refused, ""},
        {"12a", Refused, ""},
    };
    for (const Case& c : cases) {
        const std::optional<int> position = ParseFrequencyEntry(c.text);
        EXPECT_EQ(position, c.position) << c.text;
        const bool comma = QString(c.text).contains(',');
        // The plain parser must match the other parser on every text except those with a comma,
        // which it refuses.
        EXPECT_EQ(ParsePlainFrequencyEntry(c.text), comma ? Refused : c.position) << "plain: " << c.text;
        if (position) {
            EXPECT_EQ(BandFrequencyText(FrequencyOfPosition(*position)), c.shown) << c.text;
        }
    }
}

TEST(BandEntry, GainEntryInTenths)
{
    struct Case {
        const char* text;
        std::optional<int> position;
    };
    // Gain is held in tenths, cut toward zero and kept within -120 to 120. So "3.25dB" gives 32,
    // "-3.99" gives -39, and "12.5" stops at 120.
    const std::vector<Case> cases = {
        {"3.25dB", 32}, {"-15", -120}, {"15DB", 120}, {"0", 0},     {"5-", 50},   {"1.3", 13},
        {"-0.35", -3},  {"2,5", 20},   {"12.5", 120}, {"-3.99", -39}, {".5", 5},
        {"3.", Refused}, {"--1", Refused}, {"-", Refused}, {".", Refused}, {"", Refused},
        {"dB", Refused}, {"1.2.3", Refused}, {"abc", Refused}, {"3 dB", Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTenthsGainEntry(c.text), c.position) << c.text;
}

TEST(BandEntry, QEntry)
{
    struct Case {
        const char* text;
        std::optional<int> index;
    };
    // Q indexes run from 0 to 100, shown as 0.40 to 128.00. "200" clamps to 100 and "0.3" to 0,
    // yet "0" alone is refused.
    const std::vector<Case> cases = {
        {"200", 100}, {"128", 100}, {"0.3", 0},        {"0.4", 0},        {"0.0", 0},
        {"1.26", 20}, {"1,26", 16} /* reads 1 */, {"0", Refused}, {"", Refused}, {".", Refused},
        {"1..2", Refused}, {"-1", Refused}, {"2k", Refused},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseQEntry(c.text), c.index) << c.text;
        const bool comma = QString(c.text).contains(',');
        EXPECT_EQ(ParsePlainQEntry(c.text), comma ? Refused : c.index) << "plain: " << c.text;
    }
    EXPECT_EQ(BandQText(100), "128.00");
    EXPECT_EQ(BandQText(0), "0.40");
    EXPECT_EQ(BandQText(20), "1.26");
}

TEST(BandEntry, FrequencyPositionOfTheOwnersHertz)
{
    struct Case {
        double hertz;
        int twoDecimals;
        int threeDigits;
        int general;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The same hertz can land on different steps depending on the form. 12.56 steps give 12 with
    // two decimals but 13 with three digits, and 0.596 gives 1 except in the general form, which
    // gives 0. Zero, negative and NaN hertz all map to -170.
    const std::vector<Case> cases = {
        {1000, 0, 0, 0},
        {HertzOfSteps(12.56), 12, 13, 12},
        {HertzOfSteps(12.6), 13, 13, 13},
        {HertzOfSteps(-12.6), -13, -13, -13},
        {HertzOfSteps(-12.56), -12, -13, -12},
        {HertzOfSteps(36.64), 37, 37, 37},
        {HertzOfSteps(36.54), 36, 36, 36},
        {HertzOfSteps(123.55), 123, 124, 123},
        // The step away from zero is taken on the printed count and not rounded again.
        {HertzOfSteps(9.97), 10, 10, 10},
        {HertzOfSteps(-9.97), -10, -10, -10},
        {HertzOfSteps(99.7), 100, 100, 100},
        {HertzOfSteps(-5.7), -6, -6, -6},
        {HertzOfSteps(-0.7), -1, -1, -1},
        {HertzOfSteps(-0.3), 0, 0, 0},
        {HertzOfSteps(0.596), 1, 1, 0},
        // So near 1 kHz that the general form prints an exponent.
        {HertzOfSteps(1e-13), 0, 0, 0},
        {HertzOfSteps(-1e-13), 0, 0, 0},
        {0, -170, -170, -170},
        {-20, -170, -170, -170},
        {nan, -170, -170, -170},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrequencyPositionOfHertz(c.hertz), c.twoDecimals) << c.hertz;
        EXPECT_EQ(ThreeDigitFrequencyPositionOfHertz(c.hertz), c.threeDigits) << c.hertz;
        EXPECT_EQ(GeneralFrequencyPositionOfHertz(c.hertz), c.general) << c.hertz;
    }
}

TEST(BandEntry, GainPositionsOfTheOwnersDecibels)
{
    struct Case {
        double decibels;
        int rounded;         // SetEqParamValue, rounding both signs
        int positiveRounded; // SetEqParamValue, rounding positive gains only
        int truncated;       // SetGainValue
        int halfDb;
    };
    // 3.27 dB is 32.7 tenths, so rounding gives 33 and truncating gives 32. At -3.27 only positive
    // gains are rounded, so that column keeps -32. Half-dB positions halve the step, so 3.25 dB
    // gives 6 and -0.75 gives -1.
    const std::vector<Case> cases = {
        {3.25, 32, 32, 32, 6},
        {3.27, 33, 33, 32, 6},
        {-3.27, -33, -32, -32, -6},
        {-4.3, -43, -43, -43, -8},
        {2.45, 24, 24, 24, 4},
        {2.47, 25, 25, 24, 4},
        {-2.47, -25, -24, -24, -4},
        {-3.26, -33, -32, -32, -6},
        {0, 0, 0, 0, 0},
        {12, 120, 120, 120, 24},
        {-0.75, -7, -7, -7, -1},
        {1e300, 100000000, 100000000, 1000000000, 1000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedTenthsGainPosition(c.decibels), c.rounded) << c.decibels;
        EXPECT_EQ(PositiveRoundedTenthsGainPosition(c.decibels), c.positiveRounded) << c.decibels;
        EXPECT_EQ(TruncatedGainPosition(c.decibels, 10), c.truncated) << c.decibels;
        EXPECT_EQ(HalfDbGainPosition(c.decibels), c.halfDb) << c.decibels;
    }
    // The second argument is steps per decibel: 1.3 dB at 2 per dB is 2.6, cut to 2.
    EXPECT_EQ(TruncatedGainPosition(1.3, 2), 2);
    EXPECT_EQ(RoundedTenthsGainPosition(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(BandEntry, GainTexts)
{
    struct Case {
        double decibels;
        const char* fixed;
        const char* general;
    };
    // Fixed text keeps one decimal, while general text shows more digits. So a float 1.3 widened
    // to double prints as 1.29999995231628dB in general text but as 1.3dB in fixed text.
    const std::vector<Case> cases = {
        {0, "0.0dB", "0dB"},
        {-3.26, "-3.3dB", "-3.26dB"},
        {-3.5, "-3.5dB", "-3.5dB"},
        {12, "12.0dB", "12dB"},
        {1.27, "1.3dB", "1.27dB"},
        {static_cast<float>(1.3), "1.3dB", "1.29999995231628dB"},
        {32 * 0.1, "3.2dB", "3.2dB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BandGainText(c.decibels), c.fixed) << c.decibels;
        EXPECT_EQ(GeneralGainText(c.decibels), c.general) << c.decibels;
    }
}

TEST(BandEntry, GainEntryInHalfDecibels)
{
    struct Case {
        const char* text;
        std::optional<int> withComma; // single-precision step, comma allowed
        std::optional<int> plain;     // no comma
    };
    // Half-dB entries also truncate toward zero and stop at ±24: "3.7" gives 7 (3.5 dB), "-3.2"
    // gives -6, and "12.9" and "20" give 24. With a comma, "3,5" reads 3 and gives 6, which the
    // plain parser refuses.
    const std::vector<Case> cases = {
        {"3.4", 6, 6},
        {"3.5", 7, 7},
        {"3.57", 7, 7},
        {"3.7", 7, 7},
        {"3.78dB", 7, 7},
        {"-3.7", -7, -7},
        {"-3.2", -6, -6},
        {"-0.3", 0, 0},
        {"12.9", 24, 24},
        {"-12.5", -24, -24},
        {"0.7", 1, 1},
        {"1.3", 2, 2},
        {"20", 24, 24},
        {".3", 0, 0},
        {"-.4", 0, 0},
        {".7", 1, 1},
        {"3,5", 6, Refused},
        {"3.,5", Refused, Refused},
        {"3.-", Refused, Refused},
        {"3.", Refused, Refused},
        {"--1", Refused, Refused},
        {"1.2.3", Refused, Refused},
        {"-", Refused, Refused},
        {".", Refused, Refused},
        {"", Refused, Refused},
        {"dB", Refused, Refused},
        {"3 dB", Refused, Refused},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHalfDbGainEntry(c.text), c.withComma) << c.text;
        EXPECT_EQ(ParsePlainHalfDbGainEntry(c.text), c.plain) << c.text;
    }
}

TEST(BandEntry, EncodeFrequencyClamped)
{
    struct Case {
        double frequency;
        bool kilohertz;
        int code;
    };
    // Codes are steps plus 170, kept within 0 to 300, so 1000 Hz is 170 and 2.5 kHz, at step 40,
    // is 210. Hertz rounds to the nearest step, so -29.4 steps gives 141 and -29.6 gives 140. NaN
    // gives 0 and infinity gives 300.
    const std::vector<Case> cases = {
        {2.5, true, 210}, {1000, false, 170}, {0, false, 0}, {-1, false, 0}, {10, false, 0},
        {1e9, false, 300}, {std::numeric_limits<double>::infinity(), false, 300},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {HertzOfSteps(-29.4), false, 141}, {HertzOfSteps(-29.6), false, 140},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeFrequencyClamped(c.frequency, c.kilohertz), c.code) << c.frequency;
    // The Q index of an argument is truncated and clamped to 0 to 100: 20.9 gives 20, -3 gives 0
    // and 1000 gives 100.
    EXPECT_EQ(QIndexOfArgument(20.9), 20);
    EXPECT_EQ(QIndexOfArgument(-3), 0);
    EXPECT_EQ(QIndexOfArgument(1000), 100);
}
