/*
 * Tests bitmap buttons alone and in groups. A button without a group index acts as a push button.
 * Buttons under one parent that share a group index keep at most one down, and allow-all-up
 * decides whether the down one can be released. Click changes Down before OnClick runs, while
 * SetDown from code changes the state without running any handler.
 */
#include "platform/LBitmapButton.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three buttons of one parent: a and b share group 1, c is in group 2.
struct ButtonRow {
    QWidget parent;
    LBitmapButton* a = new LBitmapButton(&parent);
    LBitmapButton* b = new LBitmapButton(&parent);
    LBitmapButton* c = new LBitmapButton(&parent);
    std::vector<std::pair<QObject*, bool>> clicks; // sender and its Down as the handler saw it

    // All three buttons share one allow-all-up setting and one clicks list, so entries follow the
    // order of the clicks.
    explicit ButtonRow(bool allowAllUp)
    {
        for (LBitmapButton* button : {a, b, c}) {
            button->SetAllowAllUp(allowAllUp);
            button->OnClick = [this](QObject* sender) {
                clicks.emplace_back(sender, static_cast<LBitmapButton*>(sender)->GetDown());
            };
        }
        a->SetGroupIndex(1);
        b->SetGroupIndex(1);
        c->SetGroupIndex(2);
    }
};

} // namespace

// This button never gets a group index: a click runs OnClick but leaves it up, and SetDown(true)
// is ignored as well.
TEST(LBitmapButton, PushButtonNeverStaysDown)
{
    QWidget parent;
    LBitmapButton button(&parent);
    int clicks = 0;
    button.OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    };
    button.resize(60, 24);
    MouseClick(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.GetDown());
    button.SetDown(true);
    EXPECT_FALSE(button.GetDown());
    EXPECT_EQ(clicks, 1);
}

TEST(LBitmapButton, ClickFlipsDownBeforeTheHandlerAndReleasesTheGroup)
{
    ButtonRow row(false);
    // c is in group 2, so the clicks on a and b do not touch it.
    row.c->SetDown(true);
    row.a->Click();
    row.b->Click();
    ASSERT_EQ(row.clicks.size(), 2u);
    EXPECT_EQ(row.clicks[0], std::make_pair(static_cast<QObject*>(row.a), true));
    EXPECT_EQ(row.clicks[1], std::make_pair(static_cast<QObject*>(row.b), true));
    // Clicking b released a even though allowAllUp is false: the rule stops a button from being
    // clicked up, not from being released by a sibling.
    EXPECT_FALSE(row.a->GetDown());
    EXPECT_TRUE(row.b->GetDown());
    EXPECT_TRUE(row.c->GetDown()) << "another group number is another group";
}

TEST(LBitmapButton, DownButtonStaysDownUnlessAllUpIsAllowed)
{
    struct Case {
        bool allowAllUp;
        bool downAfterSecondClick;
    };
    // Each case builds a fresh row. With allowAllUp false the second click leaves a down, with
    // true it releases it, and OnClick runs for both clicks either way.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        ButtonRow row(c.allowAllUp);
        row.a->Click();
        row.a->Click();
        EXPECT_EQ(row.a->GetDown(), c.downAfterSecondClick) << "allowAllUp " << c.allowAllUp;
        EXPECT_EQ(row.clicks.size(), 2u);
        EXPECT_FALSE(row.b->GetDown());
    }
}

TEST(LBitmapButton, SettingDownFromCodeRunsNothing)
{
    struct Case {
        bool allowAllUp;
        bool aDownAfterRelease;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        ButtonRow row(c.allowAllUp);
        row.b->SetDown(true);
        row.a->SetDown(true);
        EXPECT_FALSE(row.b->GetDown()) << "pressing one member from code releases the others";
        // Releasing from code follows the same allow-all-up rule as a click, yet still runs no
        // OnClick.
        row.a->SetDown(false);
        EXPECT_EQ(row.a->GetDown(), c.aDownAfterRelease) << "allowAllUp " << c.allowAllUp;
        EXPECT_TRUE(row.clicks.empty());
    }
}

// Equal group indexes under different parents do not interact, so both buttons stay down.
TEST(LBitmapButton, GroupsBelongToTheirParent)
{
    QWidget left;
    QWidget right;
    LBitmapButton a(&left);
    LBitmapButton b(&right);
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    a.SetDown(true);
    b.SetDown(true);
    EXPECT_TRUE(a.GetDown());
    EXPECT_TRUE(b.GetDown());
}
