/*
 * Tests curve overlays: toggles on a plot that draw another channel's total curve in a numbered
 * slot of that plot. Through the overlay fixture a test changes a channel's total, chooses pages,
 * and reads which curve each slot holds, which plots are still marked as owing a channel's copy,
 * and what is drawn. A plot copies changed totals when its page comes on view and clears those
 * marks, while plots off view stay marked. A toggle only draws or removes the last copy. Hiding a
 * channel's toggles switches them off and removes its curves.
 */
#include "pages/OverlayFixture.h"

#include "platform/LRadioButton.h"
#include "protocol/LUnitControl.h"
#include "support/WidgetEvents.h"

namespace {

class CurveOverlays : public OverlayFixture {};

TEST_F(CurveOverlays, ComingOnViewAPlotCopiesTheChangedTotalsAndDrawsThoseSwitchedOn)
{
    // In both passes the copy is made when the page comes on view, whether the toggle is on or
    // off; only the drawing depends on the toggle. Slot 20 on input A's plot holds input C.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "toggle on" : "toggle off");
        Toggle("vrbShowCInA").SetActive(shown);
        ChangeTotal(InputC, shown ? 6.0 : -6.0);
        Choose("rzbMenuInA");
        EXPECT_EQ(Slot(InputA, 20), Total(InputC));
        EXPECT_FALSE(Marked(InputA, InputC));
        EXPECT_TRUE(Marked(InputB, InputC)) << "plots off view wait for their turn";
        if (shown)
            EXPECT_TRUE(DrawnAs(Drawn(InputA, 20), Total(InputC), InputC));
        else
            EXPECT_EQ(Drawn(InputA, 20), nullptr);
        // Leaving for the gain page lets the next pass change C while A's plot is off view, then
        // bring it back.
        Choose("rzbMenuGain");
    }
}

TEST_F(CurveOverlays, AMembersPageBringsItsLeadersPlotUpToDate)
{
    // Group bits 0b11 on A and 0 on B make A the leader of both. Opening B's page copies into A's
    // plot, and B's own plot stays marked.
    main->UnitControl().SetLinkGroup(InputA, 0b11);
    main->UnitControl().SetLinkGroup(InputB, 0);
    ChangeTotal(InputC, 6.0);
    Choose("rzbMenuInB");
    EXPECT_EQ(Slot(InputA, 20), Total(InputC));
    EXPECT_FALSE(Marked(InputA, InputC));
    EXPECT_TRUE(Marked(InputB, InputC));
}

TEST_F(CurveOverlays, BlockPagesHaveNoOverlaysAndTouchNoMask)
{
    ChangeTotal(InputC, 6.0);
    ChangeTotal(Output3, 6.0);
    // Pages 16 to 20 are the block pages. Neither refreshing them directly nor choosing their menu
    // buttons may change any mask.
    const auto before = Masks();
    for (int page = 16; page <= 20; ++page)
        main->RefreshOverlayCurves(page);
    for (const char* block : {"rzbMenuComp", "rzbMenuDelay", "rzbMenuEff", "rzbMenuMatrix", "rzbMenuGate"})
        Choose(block);
    EXPECT_EQ(Masks(), before);
}

// A toggle draws what was last copied into its slot and copies nothing, whatever its bit says.
TEST_F(CurveOverlays, AToggleShowsOrRemovesItsSlotAsLastCopiedAndTakesItsBit)
{
    Choose("rzbMenuInA");
    // All four combinations of a toggle that was on or off and a total that did or did not change
    // after the last copy.
    for (const bool wasOn : {false, true}) {
        for (const bool changedSince : {false, true}) {
            SCOPED_TRACE(testing::Message() << "was on " << wasOn << ", changed since " << changedSince);
            Toggle("vrbShowCInA").SetActive(wasOn);
            ChangeTotal(InputC, 3.0);
            main->RefreshOverlayCurves(InputA);
            // The copy is taken right after a refresh. When changedSince is set, the total then
            // changes again, so a click that still shows lastCopy proves that the toggle copies
            // nothing.
            const Curve lastCopy = Slot(InputA, 20);
            if (changedSince)
                ChangeTotal(InputC, -9.0);

            Toggle("vrbShowCInA").Click();
            EXPECT_EQ(Slot(InputA, 20), lastCopy);
            // Whatever the toggle does, the click clears the plot's mark for C.
            EXPECT_FALSE(Marked(InputA, InputC));
            if (wasOn)
                EXPECT_EQ(Drawn(InputA, 20), nullptr);
            else
                EXPECT_TRUE(DrawnAs(Drawn(InputA, 20), lastCopy, InputC));
        }
    }
}

TEST_F(CurveOverlays, OutputPlotsHoldTheOtherOutputsTenSlotsOn)
{
    // Output 3's curve lands in slot 20 on output 1's plot. The overlay is switched on before the
    // page comes on view, so choosing the page is enough to draw it.
    ChangeTotal(Output3, -6.0);
    Toggle("vrbShow3Out1").SetActive(true);
    Choose("rzbMenuOut1");
    EXPECT_TRUE(DrawnAs(Drawn(Output1, 20), Total(Output3), Output3));
    Toggle("vrbShow3Out1").Click();
    EXPECT_EQ(Drawn(Output1, 20), nullptr);
}

// A person switches an overlay on with the mouse on a page chosen with the mouse.
TEST_F(CurveOverlays, ClickingAToggleShowsTheCurveAtOnce)
{
    // Demo mode and real mouse clicks check that the toggle is reachable on screen and draws
    // without any refresh called by hand.
    StartInDemoMode();
    ChangeTotal(InputC, 6.0);
    MouseClick(Get<LBitmapButton>("rzbMenuInA"));
    auto& toggle = Toggle("vrbShowCInA");
    ASSERT_TRUE(toggle.isVisibleTo(main.get()));
    MouseClick(toggle);
    EXPECT_TRUE(toggle.GetActive());
    EXPECT_TRUE(DrawnAs(Drawn(InputA, 20), Total(InputC), InputC));
    MouseClick(toggle);
    EXPECT_EQ(Drawn(InputA, 20), nullptr);
}

TEST_F(CurveOverlays, TheViewSwitchMarksTheChannelElsewhereAndBringsItsOwnOverlaysUpToDate)
{
    Choose("rzbMenuInA");
    ChangeTotal(InputC, 6.0);
    Toggle("vrbShowCInA").SetActive(true);
    // Switching input A to the phase view marks A on plots 1, 2 and 7 and on the overview, but not
    // on output 1's plot. It also brings A's own overlays up to date, so C's mark clears and C
    // stays drawn.
    Get<LRadioButton>("rbShowPhaseInA").click();
    for (int plot : {1, 2, 7, InputOverview})
        EXPECT_TRUE(Marked(plot, InputA)) << plot;
    EXPECT_FALSE(Marked(Output1, InputA));
    EXPECT_FALSE(Marked(InputA, InputC));
    EXPECT_TRUE(DrawnAs(Drawn(InputA, 20), Total(InputC), InputC));
}

TEST_F(CurveOverlays, HidingAChannelsTogglesSwitchesThemOffAndRemovesItsCurves)
{
    ChangeTotal(InputB, 6.0);
    Toggle("vrbShowBGain").SetActive(true);
    Toggle("vrbShowBInC").SetActive(true);
    // Both curves are drawn first, as the assertions confirm, and B is then marked on the other
    // plots, so the checks below can see the curves removed and the marks cleared.
    main->RefreshOverlayCurves(InputC);
    main->RefreshOverviewCurves();
    ASSERT_NE(Drawn(InputC, 19), nullptr);
    ASSERT_NE(Drawn(InputOverview, InputB), nullptr);
    main->MarkCurveDirty(InputB);

    main->ShowChannelOverlayButtons(InputB, false);
    // These are the toggles that show B elsewhere: the gain page and input plots 0 and 2 to 7;
    // plot 1 is B's own.
    std::vector<QString> toggles{"vrbShowBGain"};
    for (int plot : {0, 2, 3, 4, 5, 6, 7})
        toggles.push_back("vrbShowB" + ChannelSuffix(plot));
    for (const QString& name : toggles) {
        EXPECT_TRUE(Toggle(name).isHidden()) << name.toStdString();
        EXPECT_FALSE(Toggle(name).GetActive()) << name.toStdString();
    }
    for (int plot : {0, 2, 3, 4, 5, 6, 7, InputOverview})
        EXPECT_FALSE(Marked(plot, InputB)) << plot;
    EXPECT_EQ(Drawn(InputC, 19), nullptr);
    EXPECT_EQ(Drawn(InputOverview, InputB), nullptr);
    EXPECT_FALSE(Toggle("vrbShowAInB").isHidden()) << "B's own plot keeps its toggles";

    // Showing the toggles again leaves them switched off.
    main->ShowChannelOverlayButtons(InputB, true);
    for (const QString& name : toggles) {
        EXPECT_FALSE(Toggle(name).isHidden()) << name.toStdString();
        EXPECT_FALSE(Toggle(name).GetActive()) << name.toStdString();
    }
}

} // namespace
