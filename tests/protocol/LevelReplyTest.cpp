/*
 * Checks how the level reply from the processor is decoded and how its values become meter
 * segments and display texts. MeterSegments turns a dB level into a count of lit segments on each
 * meter scale. LevelReply::Parse reads a block of exactly LevelReply::Size bytes into signed
 * levels and packed status bits. The text helpers format auto-mix attenuation, camera position and
 * echo-canceller levels. ParseGateLevels turns three-byte groups into dB and reads silence and
 * invalid values alike as -140.
 */
#include "protocol/EditorConstants.h"
#include "protocol/LevelReply.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using EditorConstants::InputMeterScale;
using EditorConstants::OutputMeterScale;

TEST(MeterSegments, LightsEachLeadingThresholdTheLevelPasses)
{
    struct Case {
        double level;
        int input;
        int output;
    };
    // Each pair of levels straddles a threshold. At -70 no segment is lit, and at -69 one segment
    // is lit on both scales. From -50 to -49 the input meter goes to 3 but the output meter only
    // to 2. Levels above the top threshold stop at 9 input and 8 output segments, and levels far
    // below the bottom light none.
    const Case cases[] = {
        {-128, 0, 0}, {-70, 0, 0}, {-69, 1, 1}, {-50, 2, 1}, {-49, 3, 2}, {-25, 4, 3}, {-24, 5, 4},
        {-4, 8, 7},   {-3, 9, 8},  {127, 9, 8}, {-140, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeterSegments(c.level, InputMeterScale), c.input) << c.level;
        EXPECT_EQ(MeterSegments(c.level, OutputMeterScale), c.output) << c.level;
    }
}

TEST(LevelReply, ReadsSignedLevelsAndThePackedBits)
{
    // The buffer starts at zero, so only the bytes set below affect the fields being checked.
    std::vector<std::uint8_t> bytes(LevelReply::Size, 0);
    // 0x80 read as a signed byte is -128, which is the value expected for input 0.
    bytes[0] = 0x80;
    // Byte 15 is expected as outputs[7], so the eight outputs follow the eight input bytes.
    bytes[15] = 0x7F;
    bytes[16] = 0xFC;
    // 0x81 sets bits 0 and 7, and OutputLimiting reports exactly those two outputs.
    bytes[17] = 0x81;
    bytes[18] = 0x02;
    bytes[19] = 0xFE;
    bytes[20] = 0x3F;
    // 0xF6 read as a signed byte is -10, the expected echo-canceller microphone level; byte 24
    // holds the speaker level.
    bytes[21] = 0xF6;
    bytes[24] = 0x05;
    const std::optional<LevelReply> reply = LevelReply::Parse(bytes);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->inputs[0], -128);
    EXPECT_EQ(reply->outputs[7], 127);
    EXPECT_EQ(reply->effectBus, -4);
    EXPECT_TRUE(reply->OutputLimiting(0));
    EXPECT_FALSE(reply->OutputLimiting(1));
    EXPECT_TRUE(reply->OutputLimiting(7));
    EXPECT_TRUE(reply->AutoMixActive(0));
    EXPECT_FALSE(reply->AutoMixActive(1));
    EXPECT_TRUE(reply->CameraActive(0));
    EXPECT_FALSE(reply->CameraActive(7));
    EXPECT_TRUE(reply->EffectBusLimiting());
    EXPECT_EQ(reply->AutoMixSteps(), 7);
    EXPECT_EQ(reply->CameraPosition(), 3);
    EXPECT_EQ(reply->aecMicrophone, -10);
    EXPECT_EQ(reply->aecSpeaker, 5);

    // Parse refuses a block that is one byte shorter than LevelReply::Size.
    bytes.pop_back();
    EXPECT_FALSE(LevelReply::Parse(bytes));
}

TEST(LevelTexts, AttenuationCameraAndEchoCancellerTexts)
{
    // Zero steps read 0.0dB whatever the second argument is. The two one-step cases show that the
    // second argument changes the size of each step.
    EXPECT_EQ(AutoMixAttenuationText(0, 3), "0.0dB");
    EXPECT_EQ(AutoMixAttenuationText(1, 0), "-3.0dB");
    EXPECT_EQ(AutoMixAttenuationText(1, 3), "-6.0dB");
    EXPECT_EQ(AutoMixAttenuationText(7, 3), "-18.1dB");
    EXPECT_EQ(CameraPositionText(0), "None");
    EXPECT_EQ(CameraPositionText(3), "In3");
    // The digit is '0' plus the position, so position 10 yields the next character, ':'.
    EXPECT_EQ(CameraPositionText(10), "In:");
    // The number is right-aligned in four characters before " dB", so -5 gets two leading blanks
    // and -128 fills the field.
    EXPECT_EQ(AecLevelText(-5), "  -5 dB");
    EXPECT_EQ(AecLevelText(-128), "-128 dB");
}

TEST(GateLevels, AssembleTheTopBitsOfAFloatAndTreatSilenceAndNonsenseAlike)
{
    struct Case {
        std::uint8_t b0, b1, b2;
        double db;
    };
    const Case cases[] = {
        {0x80, 0x3F, 0x00, 0.0},    // 1.0
        {0x00, 0x00, 0x00, -140.0}, // exact zero
        {0xFF, 0xFF, 0xFF, -140.0}, // the processor's silence
        {0x80, 0xBF, 0x00, -140.0}, // negative
        {0x80, 0x7F, 0x00, -140.0}, // infinity
        {0x00, 0x3F, 0x00, 20 * std::log10(0.5)},
    };
    for (const Case& c : cases) {
        // Group 3 sits at bytes 9 to 11, so each level takes three bytes. Every other group stays
        // zero, and level 0 confirms that zero reads as the -140 floor.
        std::vector<std::uint8_t> bytes(24, 0);
        bytes[9] = c.b0;
        bytes[10] = c.b1;
        bytes[11] = c.b2;
        const auto levels = ParseGateLevels(bytes);
        ASSERT_TRUE(levels);
        EXPECT_NEAR((*levels)[3], c.db, 1e-9) << int(c.b0) << ' ' << int(c.b1) << ' ' << int(c.b2);
        EXPECT_NEAR((*levels)[0], -140.0, 1e-9);
    }
    // 23 bytes is one short of eight three-byte groups, so the gate levels are refused.
    EXPECT_FALSE(ParseGateLevels(std::vector<std::uint8_t>(23, 0)));
}

} // namespace
