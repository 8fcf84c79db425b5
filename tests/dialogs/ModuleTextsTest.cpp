/*
 * Checks the editor's value-to-text formatters against fixed tables of positions. It also checks
 * the echo-canceller gain controls in both directions between slider, shown text and sent byte,
 * and the rules the hex entry parser uses to accept or refuse text. Each case carries its own
 * input in the failure message.
 */
#include "dialogs/ModuleTexts.h"
#include "dialogs/HexEntry.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    int position;
    const char* text;
};

TEST(ModuleTexts, ReverbTimeThresholdsAndTimes)
{
    // Reverb time switches from tenths of a millisecond to whole milliseconds at position 3, and
    // to seconds with two decimals at 99. The pairs 2/3 and 98/99 pin each side of each switch.
    for (const TextCase& c : {TextCase {0, "0.1ms"}, TextCase {2, "0.9ms"}, TextCase {3, "1ms"}, TextCase {31, "102ms"},
                              TextCase {98, "980ms"}, TextCase {99, "1.00s"}, TextCase {199, "4.00s"}})
        EXPECT_EQ(ReverbTimeText(c.position), c.text) << c.position;
    // Half-dB text halves the position, so -1 shows -0.5dB, right-aligned with an explicit sign.
    for (const TextCase& c : {TextCase {-180, " -90.0dB"}, TextCase {-100, " -50.0dB"}, TextCase {-1, "  -0.5dB"},
                              TextCase {0, "  +0.0dB"}, TextCase {40, " +20.0dB"}})
        EXPECT_EQ(HalfDbText(c.position), c.text) << c.position;
    for (const TextCase& c : {TextCase {0, "  1ms"}, TextCase {199, "200ms"}, TextCase {4999, "5000ms"}})
        EXPECT_EQ(MillisecondsText(c.position), c.text) << c.position;
    for (const TextCase& c :
         {TextCase {0, "1:1.0"}, TextCase {7, "1:3.0"}, TextCase {14, "1:20.0"}, TextCase {15, "Limit"}})
        EXPECT_EQ(CompRatioText(c.position), c.text) << c.position;
    EXPECT_EQ(GroupVolumeText(0), "   0%");
    EXPECT_EQ(GroupVolumeText(100), " 100%");
}

TEST(ModuleTexts, EchoCancellerGainsAndTheirBytes)
{
    struct Case {
        std::string (*text)(int);
        int (*byte)(int);
        int (*position)(int);
        int slider;
        const char* shown;
        int sent;
    };
    // Output gain sends 1 minus the slider (-13 sends 14, 1 sends 0) in 2 dB steps around +0.0 at
    // -3. Far-end gain sends the slider plus 2. Microphone and speaker send the slider negated,
    // the speaker's text in half dB.
    const Case cases[] = {
        {AecOutputGainText, AecOutputGainByte, AecOutputGainPosition, -13, "-20.0dB", 14},
        {AecOutputGainText, AecOutputGainByte, AecOutputGainPosition, -4, "- 2.0dB", 5},
        {AecOutputGainText, AecOutputGainByte, AecOutputGainPosition, -3, "+ 0.0dB", 4},
        {AecOutputGainText, AecOutputGainByte, AecOutputGainPosition, 1, "+ 8.0dB", 0},
        {AecFarEndGainText, AecFarEndGainByte, AecFarEndGainPosition, -2, "-2.0dB", 0},
        {AecFarEndGainText, AecFarEndGainByte, AecFarEndGainPosition, 0, "+0.0dB", 2},
        {AecFarEndGainText, AecFarEndGainByte, AecFarEndGainPosition, 7, "+14.0dB", 9},
        {AecMicrophoneGainText, AecMicrophoneGainByte, AecMicrophoneGainPosition, -60, "-60.0dB", 60},
        {AecMicrophoneGainText, AecMicrophoneGainByte, AecMicrophoneGainPosition, 0, "+0.0dB", 0},
        {AecSpeakerGainText, AecSpeakerGainByte, AecSpeakerGainPosition, -80, "-40.0dB", 80},
        {AecSpeakerGainText, AecSpeakerGainByte, AecSpeakerGainPosition, -1, "- 0.5dB", 1},
        {AecSpeakerGainText, AecSpeakerGainByte, AecSpeakerGainPosition, 0, "+ 0.0dB", 0},
    };
    // Each case is a round trip: the position recovered from the sent byte must equal the slider,
    // so byte and position functions stay inverse.
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(c.slider), c.shown) << c.slider;
        EXPECT_EQ(c.byte(c.slider), c.sent) << c.slider;
        EXPECT_EQ(c.position(c.sent), c.slider) << c.slider;
    }
}

// HexBytes takes the entry and the digit count it must hold. Only exactly that many hex digits, in
// either case, give bytes, two digits per byte. Short, odd-length, long, non-hex, blank-led and
// empty text give nothing.
TEST(HexEntry, OnlyWholeEntriesOfHexDigitsGiveBytes)
{
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(HexBytes("2300", 4), (Bytes {0x23, 0x00}));
    EXPECT_EQ(HexBytes("2a0F", 4), (Bytes {0x2A, 0x0F}));
    EXPECT_EQ(HexBytes("7f", 2), (Bytes {0x7F}));
    for (const char* refused : {"23", "230", "23000", "23G0", "  23", ""})
        EXPECT_FALSE(HexBytes(refused, 4)) << refused;
}

} // namespace
