/*
 * Checks the Gain page's overview plots, 16 for inputs and 17 for outputs. Each plot holds a copy
 * of every channel's total curve. It draws a channel only while that channel's show toggle is on.
 * A changed total under an off toggle keeps its dirty mark until the toggle is switched on.
 */
#include "pages/OverlayFixture.h"

#include "controls/ResponseGrid.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <cmath>

namespace {

class GainPage : public OverlayFixture {};

TEST_F(GainPage, StartsWithInputAAndOutput1ShownFromTheirRealTotals)
{
    for (int channel = 0; channel < 16; ++channel) {
        const QString name = "vrbShow" + ChannelMark(channel) + "Gain";
        EXPECT_EQ(Toggle(name).GetActive(), channel == InputA || channel == Output1) << name.toStdString();
        // Channels 0 to 7 are captioned In1 to In8, and channels 8 to 15 Out1 to Out8, so channel
        // 8 gives 8 − 7 = Out1.
        EXPECT_EQ(Toggle(name).GetCaption(), channel < 8 ? QStringLiteral("In%1").arg(channel + 1)
                                                         : QStringLiteral("Out%1").arg(channel - 7));
    }
    EXPECT_TRUE(DrawnAs(Drawn(InputOverview, InputA), Total(InputA), InputA));
    EXPECT_TRUE(DrawnAs(Drawn(OutputOverview, Output1), Total(Output1), Output1));
    EXPECT_EQ(Drawn(InputOverview, InputB), nullptr);
}

TEST_F(GainPage, TheOverviewCopiesEveryTotalAndDrawsOnlyChangedOnesSwitchedOn)
{
    ChangeTotal(InputC, 6.0);
    ChangeTotal(Output3, -6.0);
    Toggle("vrbShowCGain").SetActive(true);
    main->RefreshOverviewCurves();
    for (int channel = 0; channel < 16; ++channel)
        EXPECT_EQ(Slot(channel < 8 ? InputOverview : OutputOverview, channel), Total(channel)) << channel;
    EXPECT_TRUE(DrawnAs(Drawn(InputOverview, InputC), Total(InputC), InputC));
    EXPECT_FALSE(Marked(InputOverview, InputC));
    EXPECT_EQ(Drawn(OutputOverview, Output3), nullptr);
    EXPECT_TRUE(Marked(OutputOverview, Output3)) << "an off toggle's change waits";

    // Switching the toggle on draws the waiting total and clears its mark in the same step.
    Toggle("vrbShow3Gain").Click();
    EXPECT_TRUE(DrawnAs(Drawn(OutputOverview, Output3), Total(Output3), Output3));
    EXPECT_FALSE(Marked(OutputOverview, Output3));
}

TEST_F(GainPage, ARefreshOnThePageShowsInputAsRealTotal)
{
    constexpr std::uint32_t OneKiloHertz = 170;
    constexpr std::uint32_t SixDbUp = 120 + 60;
    main->UnitControl().SetPeqBand(InputA, 0, {SixDbUp | OneKiloHertz << 16, 16}, 0);
    main->RefreshFromUnit();
    // The plot index for 1 kHz is the rounded grid position of the decoded frequency code. The
    // stored slot and the drawn line are both read at that same point.
    const auto at1k = static_cast<std::size_t>(std::lround(ResponseGrid::Position(DecodeFrequency(OneKiloHertz))));
    EXPECT_NEAR(Slot(InputOverview, InputA)[at1k], 6.0, 0.02);
    ASSERT_NE(Drawn(InputOverview, InputA), nullptr);
    EXPECT_NEAR(Drawn(InputOverview, InputA)->y[at1k], 6.0, 0.02);
}

} // namespace
