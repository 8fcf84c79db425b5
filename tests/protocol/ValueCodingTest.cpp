/*
 * Pins down how the editor's frequency, gain, Q and delay values turn into the processor's integer
 * codes and back. Each test checks worked examples, a round trip of every code in range, and what
 * infinite, NaN or out-of-range input gives, so a change to any formula breaks a stated case.
 */
#include "protocol/EditorConstants.h"
#include "protocol/ValueCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ValueCoding, FrequencyExamples)
{
    // The examples fit 30 codes per octave with code 170 at 1 kHz: 200 doubles it, and 20 Hz gives
    // 30·log2(0.02)+170 ≈ 0.68, which rounds to 1.
    EXPECT_EQ(EncodeFrequency(1000), 170);
    EXPECT_EQ(EncodeFrequency(2000), 200);
    EXPECT_EQ(EncodeFrequency(20), 1);
    EXPECT_NEAR(DecodeFrequency(0), 19.686, 0.001);
    EXPECT_NEAR(DecodeFrequency(300), 20158.74, 0.01);
    EXPECT_DOUBLE_EQ(DecodeFrequency(170), 1000.0);
}

TEST(ValueCoding, FrequencyCodesRoundTrip)
{
    // Decoding and then encoding must return the same code, so rounding never lands a decoded
    // value on the neighbouring code.
    for (int code = 0; code <= 300; ++code)
        EXPECT_EQ(EncodeFrequency(DecodeFrequency(code)), code) << code;
}

TEST(ValueCoding, FrequencyRoundsToNearestCode)
{
    // Just below and just above half a code step from 1 kHz.
    const double half = std::pow(EditorConstants::FreqStepRatio, 0.5);
    // 1000 times half a step is the boundary between codes 170 and 171, and the factors 0.9999 and
    // 1.0001 put the input just on either side of it.
    EXPECT_EQ(EncodeFrequency(1000 * half * 0.9999), 170);
    EXPECT_EQ(EncodeFrequency(1000 * half * 1.0001), 171);
}

TEST(ValueCoding, FrequencyWithoutLogarithmGivesCodeZero)
{
    EXPECT_EQ(EncodeFrequency(0), 0);
    EXPECT_EQ(EncodeFrequency(-5), 0);
    EXPECT_EQ(EncodeFrequency(NAN), 0);
}

TEST(ValueCoding, GainExamples)
{
    const struct {
        double decibels;
        int code;
    } cases[] = {{0, 120}, {-12, 0}, {12, 240}, {-0.19, 119}, {-0.05, 120}, {-0.15, 119}, {12.34, 243}};
    // Gain is 0.1 dB per code with 120 at 0 dB, and -0.05 dB and -0.15 dB fall on half steps
    // (119.5 and 118.5), which fixes the way such ties go.
    for (const auto& c : cases)
        EXPECT_EQ(EncodeGain(c.decibels), c.code) << c.decibels;
    EXPECT_NEAR(DecodeGain(0), -12.0, 1e-12);
    EXPECT_NEAR(DecodeGain(240), 12.0, 1e-12);
}

TEST(ValueCoding, GainCodesRoundTrip)
{
    for (int code = 0; code <= 240; ++code)
        EXPECT_EQ(EncodeGain(DecodeGain(code)), code) << code;
}

TEST(ValueCoding, QExamples)
{
    const struct {
        double q;
        int code;
    } cases[] = {{0, 0}, {1.0, 16}, {0.71, 10}, {3.0, 35}, {128, 100}, {200, 106}, {0.3, -5}, {127.99988, 100}};
    // Encoding is not clamped to the table's codes 0 to 100: 200 gives 106 and 0.3 gives -5, while
    // 0 gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(EncodeQ(c.q), c.code) << c.q;
}

TEST(ValueCoding, QTableRoundTrips)
{
    for (int code = 0; code <= 100; ++code) {
        EXPECT_EQ(EncodeQ(DecodeQ(static_cast<std::uint8_t>(code))), code) << code;
        EXPECT_EQ(DecodeQ(static_cast<std::uint8_t>(code)), EditorConstants::QValueTable[code]);
    }
    // Decoding does clamp: any code past 100 reads as the table's end, 128.
    EXPECT_EQ(DecodeQ(101), 128.0);
    EXPECT_EQ(DecodeQ(255), 128.0);
}

TEST(ValueCoding, DelayExamples)
{
    const struct {
        double value;
        int unit;
        int samples;
    } cases[] = {{680, DelayUnitMs, 32640}, {0.5, DelayUnitMs, 24},   {10, DelayUnitMs, 480},
                 {1, DelayUnitMetres, 139},  {10, DelayUnitMetres, 1397}, {1, DelayUnitFeet, 42},
                 {10, DelayUnitFeet, 425},   {10, 7, 480}};
    // Milliseconds give 48 samples each (680 ms is 32640). Ten metres gives 1397 rather than ten
    // times 139, so distances are rounded once, at the end. Unit 7 gives the same 480 as
    // milliseconds.
    for (const auto& c : cases)
        EXPECT_EQ(DelayToSamples(c.value, c.unit), c.samples) << c.value << " unit " << c.unit;
}

TEST(ValueCoding, EveryInputGivesADefinedCode)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double largest = std::numeric_limits<double>::max();
    const struct {
        double value;
        int frequency, gain, q, delay;
    } cases[] = {
        {infinity, most, most, 0, most},
        {-infinity, 0, least + 120, 0, least},
        {NAN, 0, 120, 0, 0},
        {largest, 30591, most, 12275, most},
        {-largest, 0, least + 120, 0, least},
        // A thousandth of it is zero, whose logarithm is minus infinity.
        {std::numeric_limits<double>::denorm_min(), least, 120, -12843, 0},
    };
    // Infinities and the largest doubles saturate at the int limits, with gain adding its 120
    // offset to the lowest. NaN gives 0, or 120 for gain. Unlike 0, denorm_min gives int min for
    // frequency.
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeFrequency(c.value), c.frequency) << c.value;
        EXPECT_EQ(EncodeGain(c.value), c.gain) << c.value;
        EXPECT_EQ(EncodeQ(c.value), c.q) << c.value;
        EXPECT_EQ(DelayToSamples(c.value, DelayUnitFeet), c.delay) << c.value;
    }
}

// Codes read from files and device bytes can be any 16-bit value; the decoders show the
// nearest end of the processor's range.
TEST(ValueCoding, CodesBeyondTheRangeDecodeAsItsNearestEnd)
{
    for (int code : {301, 30600, 0xFFFF, std::numeric_limits<int>::max()})
        EXPECT_EQ(DecodeFrequency(code), DecodeFrequency(300)) << code;
    for (int code : {-1, std::numeric_limits<int>::min()})
        EXPECT_EQ(DecodeFrequency(code), DecodeFrequency(0)) << code;
    for (int code : {241, 0xFFFF, std::numeric_limits<int>::max()})
        EXPECT_EQ(DecodeGain(code), DecodeGain(240)) << code;
    EXPECT_EQ(DecodeGain(std::numeric_limits<int>::min()), DecodeGain(0));
}

} // namespace
