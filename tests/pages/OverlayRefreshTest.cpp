#include "mainwindow/LinkedEditor.h"
#include "pages/OverlayFixture.h"

#include "platform/LRadioButton.h"
#include "protocol/LUnitControl.h"

namespace {

// Which plots the refresh brings up to date at its end: the one on view only.
struct OnViewCase {
    const char* pageButton;
    std::array<std::uint32_t, 18> masksAfter;
};

std::array<std::uint32_t, 18> AllMarked()
{
    std::array<std::uint32_t, 18> masks{};
    for (int plot = 0; plot < 18; ++plot)
        masks[static_cast<std::size_t>(plot)] = plot < 8 ? 0xFFu : plot < 16 ? 0xFF00u : 0xFFFFu;
    return masks;
}

OnViewCase WithMasks(const char* pageButton, std::initializer_list<std::pair<int, std::uint32_t>> changed)
{
    OnViewCase onView{pageButton, AllMarked()};
    for (const auto& [plot, mask] : changed)
        onView.masksAfter[static_cast<std::size_t>(plot)] = mask;
    return onView;
}

class RefreshOnView : public OverlayFixture, public ::testing::WithParamInterface<OnViewCase> {};

TEST_P(RefreshOnView, TakesTheCopiesOfThePlotOnViewOnly)
{
    Choose(GetParam().pageButton);
    main->RefreshFromUnit();
    EXPECT_EQ(Masks(), GetParam().masksAfter);
}

INSTANTIATE_TEST_SUITE_P(Pages, RefreshOnView,
                         ::testing::Values(
                             // Output 3's plot takes every other output; its own bit is never read.
                             WithMasks("rzbMenuOut3", {{10, 0x0400}}), WithMasks("rzbMenuMatrix", {}),
                             // The overviews draw the channels switched on: input A and output 1.
                             WithMasks("rzbMenuGain", {{16, 0xFFFE}, {17, 0xFEFF}})),
                         [](const auto& info) { return std::string(info.param.pageButton); });

class OverlayRefresh : public OverlayFixture {};

// A recall or a preset file refreshes the window: the overlays on view follow the new totals.
TEST_F(OverlayRefresh, TogglesSurviveARefreshAndTheOverlaysOnViewFollowTheNewTotals)
{
    Choose("rzbMenuInA");
    Toggle("vrbShowCInA").Click();
    main->UnitControl().SetPeqBand(InputC, 0, {(120u + 60) | 170u << 16, 16}, 0);
    main->RefreshFromUnit();
    EXPECT_TRUE(Toggle("vrbShowCInA").GetActive());
    EXPECT_FALSE(Toggle("vrbShowDInA").GetActive());
    EXPECT_TRUE(Toggle("vrbShowAGain").GetActive());
    EXPECT_TRUE(DrawnAs(Drawn(InputA, 20), Total(InputC), InputC));
}

class OverlaysOnline : public LinkedEditor {};

TEST_F(OverlaysOnline, PageSwitchesTogglesViewSwitchesAndRefreshesSendNothing)
{
    GoOnline();
    const std::size_t mark = Mark();
    for (const char* page : {"rzbMenuInA", "rzbMenuOut3", "rzbMenuGain", "rzbMenuInC"})
        main->FindComponentAs<LBitmapButton>(page)->Click();
    for (const char* toggle : {"vrbShowAInC", "vrbShowBGain", "vrbShow2Out3", "vrbShowAInC"})
        main->FindComponentAs<LLampButton>(toggle)->Click();
    main->FindComponentAs<LRadioButton>("rbShowPhaseInC")->click();
    main->RefreshFromUnit();
    main->ShowChannelOverlayButtons(1, false);
    EXPECT_TRUE(SentSince(mark).empty());
}

} // namespace
