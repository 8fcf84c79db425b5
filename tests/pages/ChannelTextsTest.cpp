/*
 * Tests the formatting functions behind the channel pages' read-outs and lists: gain, cut
 * frequency, EQ gain and Q, the slope and sensitivity lists, the delay line, the dynamics values
 * and delay in each unit. Each function takes a raw position or code and returns the text to show,
 * so no window is needed.
 */
#include "pages/ChannelTexts.h"
#include "protocol/ValueCoding.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(FormatGainText, TenthsAboveMinusTwentyHalvesBelow)
{
    // Above -20 dB each position step is 0.1 dB, so 120 gives +12.0dB. Below -20 dB each step is
    // 0.5 dB: -201 gives -20.5, and -280 is 80 half steps under -20, which gives -60.0.
    const std::pair<int, const char*> cases[] = {
        {0, "+0.0dB"}, {120, "+12.0dB"}, {1, "+0.1dB"}, {-1, "-0.1dB"},
        {-200, "-20.0dB"}, {-201, "-20.5dB"}, {-202, "-21.0dB"}, {-280, "-60.0dB"},
    };
    for (const auto& [position, text] : cases)
        EXPECT_EQ(FormatGainText(position), text) << position;
}

TEST(ChannelTexts, FrequencyReadOuts)
{
    struct Case {
        int code;
        const char* edited;
        const char* loaded;
    };
    // Code 170 is the first at 1 kHz. Codes below it show a leading blank in the edited read-out
    // but not in the loaded one: 169 gives 977.2 Hz, 0 gives 19.7 Hz and 300 gives 20.16 kHz.
    const Case cases[] = {
        {170, "1.00KHz", "1.00KHz"}, {169, " 977.2Hz", "977.2Hz"}, {0, " 19.7Hz", "19.7Hz"}, {300, "20.16KHz", "20.16KHz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrequencyReadOutText(DecodeFrequency(c.code)), c.edited) << c.code;
        EXPECT_EQ(LoadedCutFrequencyText(DecodeFrequency(c.code)), c.loaded) << c.code;
    }
}

TEST(ChannelTexts, EqGainAndQReadOuts)
{
    // EQ gain counts tenths of a decibel from 120, which is 0 dB, so 240 gives +12.0 and 0 gives
    // -12.0. Q reads 128.00 at 100 and still at 250.
    EXPECT_EQ(EqGainText(120), "+0.0dB");
    EXPECT_EQ(EqGainText(240), "+12.0dB");
    EXPECT_EQ(EqGainText(0), "-12.0dB");
    EXPECT_EQ(EqQText(0), "0.40");
    EXPECT_EQ(EqQText(100), "128.00");
    EXPECT_EQ(EqQText(250), "128.00");
}

TEST(ChannelTexts, SlopeAndSensitivityLists)
{
    const QStringList slopes = CutSlopeItems();
    // There are 20 slope items, from BW -6 to LK -48, and item 4 is LK -12.
    ASSERT_EQ(slopes.size(), 20);
    EXPECT_EQ(slopes.front(), "BW -6");
    EXPECT_EQ(slopes[4], "LK -12");
    EXPECT_EQ(slopes.back(), "LK -48");

    const QStringList levels = SensitivityItems();
    ASSERT_EQ(levels.size(), SensitivityItemCount);
    // Sensitivity items count down from 50dB at index 0, so index 40 is 10dB. One-digit values
    // from 9 dB on carry a blank before dB. Levels 0 and 1 both map to item 50, and levels 51 and
    // above map to item 0.
    EXPECT_EQ(levels.front(), "50dB");
    EXPECT_EQ(levels[40], "10dB");
    EXPECT_EQ(levels[41], "9 dB");
    EXPECT_EQ(levels[50], "0 dB");
    EXPECT_EQ(SensitivityItemOfLevel(0), 50);
    EXPECT_EQ(SensitivityItemOfLevel(1), 50);
    EXPECT_EQ(SensitivityItemOfLevel(51), 0);
    EXPECT_EQ(SensitivityItemOfLevel(200), 0);
}

TEST(ChannelTexts, DelayLineIsCutAtItsLength)
{
    // Values of 40 and below give an empty line, and 100 gives 10 characters. The length stops at
    // DelayLineMaxLength, which 40+6*396 already reaches, so 5000 gives no more.
    EXPECT_EQ(DelayLineText(40), "");
    EXPECT_EQ(DelayLineText(0), "");
    EXPECT_EQ(DelayLineText(100).size(), 10);
    EXPECT_EQ(DelayLineText(40 + 6 * 396).size(), DelayLineMaxLength);
    EXPECT_EQ(DelayLineText(5000).size(), DelayLineMaxLength);
}

TEST(ChannelTexts, DynamicsReadOuts)
{
    // Ratio codes of 15 and above read Limit, 9 reads 1:4.0 and 0 reads 1:1.0. Threshold counts
    // half decibels around zero, so -40 gives -20.0dB. A time constant reads its code plus one
    // millisecond.
    const std::pair<QString, const char*> cases[] = {
        {CompRatioText(15), "Limit"},        {CompRatioText(9), "1:4.0"},       {CompRatioText(0), "1:1.0"},
        {CompRatioText(40), "Limit"},        {ThresholdText(-40), "-20.0dB"},   {ThresholdText(40), "+20.0dB"},
        {ThresholdText(0), "+0.0dB"},        {TimeConstantText(0), "1ms"},      {TimeConstantText(999), "1000ms"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(ChannelTexts, DelayInEachUnit)
{
    // 4800 samples read 100.000 ms, which is 48 samples to the millisecond; the same time reads
    // 34.350 m or 112.695 ft. Unit 7 is unknown and falls back to milliseconds, so 48 samples give
    // 1.000 ms.
    EXPECT_EQ(DelayText(4800, DelayUnitMs), "100.000 ms");
    EXPECT_EQ(DelayText(4800, DelayUnitMetres), "34.350 m");
    EXPECT_EQ(DelayText(4800, DelayUnitFeet), "112.695 ft");
    EXPECT_EQ(DelayText(0, DelayUnitMs), "0.000 ms");
    EXPECT_EQ(DelayText(48, 7), "1.000 ms") << "an unknown unit counts milliseconds";
}

// On a half-thousandth the last digit is that of the extended product with extended constants;
// the same constants held as doubles round these up.
TEST(ChannelTexts, DelayOnAHalfThousandth)
{
    const std::tuple<int, int, const char*> cases[] = {
        {112, DelayUnitMetres, "0.801 m"}, {144, DelayUnitMetres, "1.030 m"}, {208, DelayUnitMetres, "1.488 m"},
        {1040, DelayUnitMetres, "7.442 m"}, {16, DelayUnitMetres, "0.114 m"}, {20000, DelayUnitFeet, "469.564 ft"},
    };
    for (const auto& [samples, unit, text] : cases)
        EXPECT_EQ(DelayText(samples, unit), text) << samples;
}
