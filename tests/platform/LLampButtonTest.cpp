/*
 * Tests LLampButton. As a toggle it flips Active before OnClick runs; as a push button it clicks
 * without becoming active; SetActive from code runs no handler.
 */
#include "platform/LLampButton.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

TEST(LLampButton, ToggleFlipsBeforeTheHandlerAndPushOnlyClicks)
{
    struct Case {
        bool toggle;
        bool activeSeen;
    };
    // With toggle false, the handler still sees Active as false.
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        LLampButton button;
        button.resize(90, 24);
        button.SetToggle(c.toggle);
        std::vector<bool> seen;
        button.OnClick = [&](QObject*) { seen.push_back(button.GetActive()); };
        MouseClick(button);
        EXPECT_EQ(seen, std::vector<bool>{c.activeSeen}) << "toggle " << c.toggle;
    }
}

TEST(LLampButton, SettingActiveFromCodeRunsNothing)
{
    LLampButton button;
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };
    button.SetActive(true);
    EXPECT_TRUE(button.GetActive());
    EXPECT_EQ(clicks, 0);
}
