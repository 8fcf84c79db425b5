/*
 * Tests the rules that tie channels to plots without a window: which plots' dirty masks a channel
 * marks, the slot, toggle name and row name a plot uses for a channel, and which channels a plot
 * overlays. The cases treat plots 0 to 7 as the input channel plots, 8 to 15 as the output plots,
 * and 16 and 17 as the input and output overviews. The effect bus marks and overlays nothing.
 */
#include "pages/CurveDirtyMasks.h"
#include "pages/OverlayRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {

constexpr int InputC = 2;
constexpr int Output3 = 10;
// Channel number past the sixteen input and output channels; the cases expect it to mark no plot
// and to have no overlays.
constexpr int EffectBus = 18;

// The plots whose mask gets the channel's bit when its total changes.
struct MarkCase {
    int channel;
    std::vector<int> markedPlots;
};

class MarkingAChannel : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkingAChannel, SetsItsBitOnThePlotsOfItsSideAndItsOverviewOnly)
{
    const MarkCase& mark = GetParam();
    CurveDirtyMasks masks;
    masks.Mark(mark.channel);
    for (int plot = 0; plot < CurveDirtyMasks::Count; ++plot) {
        const bool marked = std::find(mark.markedPlots.begin(), mark.markedPlots.end(), plot) != mark.markedPlots.end();
        // A marked plot's mask holds the channel's bit alone, for example 1 << 10 = 0x400 for
        // Output3, and every other plot's mask must stay 0.
        EXPECT_EQ(masks.Get(plot), marked ? 1u << mark.channel : 0u) << "plot " << plot;
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, MarkingAChannel,
                         ::testing::Values(MarkCase{InputC, {0, 1, 2, 3, 4, 5, 6, 7, 16}},
                                           MarkCase{Output3, {8, 9, 10, 11, 12, 13, 14, 15, 17}},
                                           MarkCase{EffectBus, {}}));

TEST(OverlayRules, SlotsAndNamesOfEachKindOfPlot)
{
    struct Case {
        int plot, channel, slot;
        const char* toggle;
        const char* row;
    };
    // On channel plots the slot is not the channel number: channel 1 on plot 0 takes 19, channels
    // 2 and 10 take 20, channel 8 on plot 15 takes 18, while on the overviews the slot equals the
    // channel. Input toggles use a letter (B for 1, H for 7), output toggles a digit (3 for 10, 1
    // for 8).
    for (const Case& c : {Case{0, 1, 19, "vrbShowBInA", "rzgFftShowChInA"},
                          Case{7, InputC, 20, "vrbShowCInH", "rzgFftShowChInH"},
                          Case{8, Output3, 20, "vrbShow3Out1", "rzgFftShowChOut1"},
                          Case{15, 8, 18, "vrbShow1Out8", "rzgFftShowChOut8"},
                          Case{16, 7, 7, "vrbShowHGain", "rzgFftShowChIn"},
                          Case{17, Output3, Output3, "vrbShow3Gain", "rzgFftShowChOut"}}) {
        SCOPED_TRACE(c.toggle);
        EXPECT_EQ(OverlaySlot(c.plot, c.channel), c.slot);
        EXPECT_EQ(OverlayToggleName(c.plot, c.channel), c.toggle);
        EXPECT_EQ(OverlayRowName(c.plot), c.row);
    }
}

TEST(OverlayRules, AChannelPlotShowsTheOtherSevenOfItsSideAnOverviewAllEight)
{
    // A channel plot leaves out its own channel: plot 2 lists 0, 1 and 3 to 7.
    EXPECT_EQ(OverlaidChannels(InputC), (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(OverlaidChannels(8), (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(OverlaidChannels(16), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(OverlaidChannels(17), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(OverlaidChannels(EffectBus).empty());
    // Plot numbers outside 0 to 17, here 18 and -1, give an empty list.
    EXPECT_TRUE(OverlaidChannels(-1).empty());
}

} // namespace
