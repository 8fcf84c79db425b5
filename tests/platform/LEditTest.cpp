/*
 * Tests LEdit's key hook, its exit handler and its maximum length, which limits typing but not
 * text set from code.
 */
#include "platform/LEdit.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

TEST(LEdit, KeyDownSeesKeysFirstAndMaySwallowThem)
{
    LEdit edit;
    std::vector<int> keys;
    edit.OnKeyDown = [&](QObject* sender, int& key, Qt::KeyboardModifiers) {
        EXPECT_EQ(sender, &edit);
        keys.push_back(key);
        // Setting the key to 0 swallows it, so "x" never reaches the text.
        if (key == Qt::Key_X)
            key = 0;
    };
    KeyPress(edit, Qt::Key_1, "1");
    KeyPress(edit, Qt::Key_X, "x");
    KeyPress(edit, Qt::Key_2, "2");
    EXPECT_EQ(edit.text(), "12");
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_1, Qt::Key_X, Qt::Key_2}));
}

TEST(LEdit, ExitRunsWhenTheFocusMovesWithinTheWindowOnly)
{
    struct Case {
        Qt::FocusReason reason;
        int exits;
    };
    // Focus moved by Tab or by the mouse runs OnExit; losing focus to window activation or to a
    // popup does not.
    for (const Case& c : {Case{Qt::TabFocusReason, 1}, Case{Qt::MouseFocusReason, 1}, Case{Qt::ActiveWindowFocusReason, 0},
                          Case{Qt::PopupFocusReason, 0}}) {
        LEdit edit;
        int exits = 0;
        edit.OnExit = [&](QObject*) { ++exits; };
        FocusOut(edit, c.reason);
        EXPECT_EQ(exits, c.exits) << c.reason;
    }
}

TEST(LEdit, MaxLengthLimitsTypingButNotTextFromCode)
{
    LEdit edit;
    edit.SetMaxLength(7);
    // Eight characters set from code are kept whole despite the limit of 7.
    edit.setText("20.16KHz");
    EXPECT_EQ(edit.text(), "20.16KHz");
    edit.setText("1234567");
    // Moves the cursor to the end without selecting, so typed keys append.
    edit.end(false);
    KeyPress(edit, Qt::Key_8, "8");
    // At 7 characters the 8 is refused; Backspace frees one place and the 9 fills it.
    EXPECT_EQ(edit.text(), "1234567");
    KeyPress(edit, Qt::Key_Backspace);
    KeyPress(edit, Qt::Key_9, "9");
    EXPECT_EQ(edit.text(), "1234569");
}
