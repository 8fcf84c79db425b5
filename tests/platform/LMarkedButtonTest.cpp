/*
 * Tests radio buttons and check boxes. RadioGroup puts three radio buttons under one parent, and
 * each records its index when its OnClick runs. Unlike the other controls, both run OnClick when
 * their checked state changes from code. Neither runs it when a click or a call leaves the state
 * as it was.
 */
#include "platform/LCheckBox.h"
#include "platform/LRadioButton.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RadioGroup {
    QWidget parent;
    std::vector<LRadioButton*> buttons;
    std::vector<int> clicked; // index of the button whose OnClick ran

    RadioGroup()
    {
        for (int i = 0; i < 3; ++i) {
            auto* button = new LRadioButton(&parent);
            button->resize(80, 20);
            button->OnClick = [this, i](QObject*) { clicked.push_back(i); };
            buttons.push_back(button);
        }
    }
};

} // namespace

TEST(LRadioButton, CheckingFromCodeOrByClickRunsTheClickHandlerOnce)
{
    RadioGroup group;
    group.buttons[0]->SetChecked(true);
    // Clicking button 2 checks it and unchecks 0, recording 2. The SetChecked(true) and the second
    // click on the already checked button record nothing.
    MouseClick(*group.buttons[2]);
    group.buttons[2]->SetChecked(true);
    MouseClick(*group.buttons[2]);
    EXPECT_EQ(group.clicked, (std::vector<int>{0, 2}));
    EXPECT_FALSE(group.buttons[0]->GetChecked());
    EXPECT_TRUE(group.buttons[2]->GetChecked());
}

TEST(LRadioButton, CodeMayLeaveTheGroupWithNoneChecked)
{
    RadioGroup group;
    group.buttons[1]->SetChecked(true);
    // Unchecking from code is allowed and runs no OnClick, so only the check recorded 1.
    group.buttons[1]->SetChecked(false);
    for (LRadioButton* button : group.buttons)
        EXPECT_FALSE(button->GetChecked());
    EXPECT_EQ(group.clicked, (std::vector<int>{1}));
}

TEST(LCheckBox, EveryChangeRunsTheClickHandler)
{
    LCheckBox box;
    box.resize(80, 20);
    std::vector<bool> seen;
    box.OnClick = [&](QObject* sender) { seen.push_back(static_cast<LCheckBox*>(sender)->GetChecked()); };
    // The box is already unchecked, so nothing runs. Checking runs once, checking again runs
    // nothing, and the click unchecks it and runs once.
    box.SetChecked(false);
    box.SetChecked(true);
    box.SetChecked(true);
    MouseClick(box);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
