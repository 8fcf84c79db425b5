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
    const std::vector<Case> cases = {
        {"200", 100}, {"128", 100}, {"0.3", 0},        {"0.4", 0},        {"0.0", 0},
        {"1.26", 20}, {"1,26", 16} /* reads 1 */, {"0", Refused}, {"", Refused}, {".", Refused},
        {"1..2", Refused}, {"-1", Refused}, {"2k", Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseQEntry(c.text), c.index) << c.text;
    EXPECT_EQ(BandQText(100), "128.00");
    EXPECT_EQ(BandQText(0), "0.40");
    EXPECT_EQ(BandQText(20), "1.26");
}

TEST(BandEntry, FrequencyPositionOfTheOwnersHertz)
{
    struct Case {
        double hertz;
        int position;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {1000, 0},
        {HertzOfSteps(12.55), 12},
        {HertzOfSteps(12.6), 13},
        {HertzOfSteps(-12.6), -13},
        {HertzOfSteps(-12.55), -12},
        {HertzOfSteps(36.64), 37},
        {HertzOfSteps(-0.7), -1},
        {HertzOfSteps(-0.3), 0},
        {0, -170},
        {-20, -170},
        {nan, -170},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrequencyPositionOfHertz(c.hertz), c.position) << c.hertz;
}

TEST(BandEntry, GainPositionsOfTheOwnersDecibels)
{
    struct Case {
        double decibels;
        int rounded;   // SetEqParamValue
        int truncated; // SetGainValue
    };
    const std::vector<Case> cases = {
        {3.25, 32, 32}, {3.27, 33, 32}, {-3.27, -33, -32}, {-4.3, -43, -43}, {2.45, 24, 24},
        {-2.47, -25, -24}, {-3.26, -33, -32}, {0, 0, 0}, {12, 120, 120}, {1e300, 100000000, 1000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedTenthsGainPosition(c.decibels), c.rounded) << c.decibels;
        EXPECT_EQ(TruncatedGainPosition(c.decibels, 10), c.truncated) << c.decibels;
    }
    EXPECT_EQ(TruncatedGainPosition(1.3, 2), 2);
    EXPECT_EQ(RoundedTenthsGainPosition(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(BandGainText(-3.26), "-3.3dB");
    EXPECT_EQ(BandGainText(0), "0.0dB");
}

TEST(BandEntry, EncodeFrequencyClamped)
{
    struct Case {
        double frequency;
        bool kilohertz;
        int code;
    };
    const std::vector<Case> cases = {
        {2.5, true, 210}, {1000, false, 170}, {0, false, 0}, {-1, false, 0}, {10, false, 0},
        {1e9, false, 300}, {std::numeric_limits<double>::infinity(), false, 300},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {HertzOfSteps(-29.4), false, 141}, {HertzOfSteps(-29.6), false, 140},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeFrequencyClamped(c.frequency, c.kilohertz), c.code) << c.frequency;
    EXPECT_EQ(QIndexOfArgument(20.9), 20);
    EXPECT_EQ(QIndexOfArgument(-3), 0);
    EXPECT_EQ(QIndexOfArgument(1000), 100);
}
