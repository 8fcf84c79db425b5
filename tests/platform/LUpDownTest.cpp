/*
 * Tests LUpDown's OnChangingEx. Every arrow click offers the proposed position and direction to
 * the handler, even past either end of the range. The handler's return value decides whether the
 * step is taken. Stepper is an up-down over 0..1 whose handler records each offer and returns
 * allow.
 */
#include "platform/LUpDown.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Offer {
    int proposed;
    LUpDown::Direction direction;
    bool operator==(const Offer&) const = default;
};

// An up-down of range 0..1, as the sensitivity steppers use it: only the arrows count.
struct Stepper {
    LUpDown upDown;
    std::vector<Offer> offers;
    bool allow = true;

    Stepper()
    {
        upDown.resize(16, 24);
        upDown.SetMax(1);
        upDown.OnChangingEx = [this](QObject* sender, int proposed, LUpDown::Direction direction) {
            EXPECT_EQ(sender, &upDown);
            offers.push_back({proposed, direction});
            return allow;
        };
    }
    // In the 16x24 widget, y 3 lies on the upper arrow and y 21 on the lower.
    void ClickUp() { MouseClick(upDown, {8, 3}); }
    void ClickDown() { MouseClick(upDown, {8, 21}); }
};

} // namespace

TEST(LUpDown, EveryClickIsOfferedAlsoPastEitherEnd)
{
    using enum LUpDown::Direction;
    Stepper stepper;
    stepper.ClickDown();
    stepper.ClickUp();
    stepper.ClickUp();
    // From 0, down offers -1 and up offers 1. The next up offers 2, past the maximum, and the
    // position stays at 1.
    EXPECT_EQ(stepper.offers, (std::vector<Offer>{{-1, Down}, {1, Up}, {2, Up}}));
    EXPECT_EQ(stepper.upDown.GetPosition(), 1);
}

TEST(LUpDown, RefusedStepKeepsThePositionAndCodeRunsNothing)
{
    Stepper stepper;
    stepper.allow = false;
    stepper.ClickUp();
    EXPECT_EQ(stepper.upDown.GetPosition(), 0);
    // SetPosition from code offers nothing, so only the refused click is recorded.
    stepper.upDown.SetPosition(1);
    EXPECT_EQ(stepper.offers.size(), 1u);
}
