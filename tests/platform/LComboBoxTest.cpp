/*
 * Tests that LComboBox runs OnChange only for choices a user makes, and that OnMouseWheel can take
 * a wheel turn before the combo uses it. It also checks that the popup list keeps the combo's own
 * font and a light-on-dark palette. Each ComboProbe holds a four-item combo at index 1 and counts
 * OnChange calls.
 */
#include "platform/LComboBox.h"

#include "support/WidgetEvents.h"

#include <QAbstractItemView>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

struct ComboProbe {
    LComboBox combo;
    int changes = 0;
    bool swallowWheel = false;

    ComboProbe()
    {
        combo.addItems({"BW -6", "BL -6", "BW -12", "BL -12"});
        // The index is set before OnChange is attached, and a selection made from code runs no
        // handler anyway.
        combo.SetItemIndex(1);
        combo.OnChange = [this](QObject*) { ++changes; };
        combo.OnMouseWheel = [this](QObject* sender, Qt::KeyboardModifiers, int delta, QPoint, bool& handled) {
            EXPECT_EQ(sender, &combo);
            EXPECT_EQ(delta, -120);
            // Setting handled to true swallows the turn and the selection stays; false lets the
            // combo step to the next item.
            handled = swallowWheel;
        };
        combo.resize(100, 22);
    }
};

} // namespace

TEST(LComboBox, SelectingFromCodeRunsNothing)
{
    ComboProbe probe;
    probe.combo.SetItemIndex(3);
    EXPECT_EQ(probe.combo.GetItemIndex(), 3);
    EXPECT_EQ(probe.changes, 0);
}

TEST(LComboBox, UserChoiceRunsOnChange)
{
    ComboProbe probe;
    // Down arrow moves from index 1 to 2 and counts as a user choice.
    KeyPress(probe.combo, Qt::Key_Down);
    EXPECT_EQ(probe.combo.GetItemIndex(), 2);
    EXPECT_EQ(probe.changes, 1);
}

TEST(LComboBox, WheelHandlerDecidesWhetherTheWheelSelects)
{
    struct Case {
        bool swallow;
        int index;
        int changes;
    };
    // One notch down (-120) is either swallowed (index stays 1, no change) or selects index 2 with
    // one OnChange.
    for (const Case& c : {Case{true, 1, 0}, Case{false, 2, 1}}) {
        ComboProbe probe;
        probe.swallowWheel = c.swallow;
        WheelTurn(probe.combo, -120);
        EXPECT_EQ(probe.combo.GetItemIndex(), c.index) << "swallow " << c.swallow;
        EXPECT_EQ(probe.changes, c.changes) << "swallow " << c.swallow;
    }
}

TEST(LComboBox, PopupOpensWithTheComboFontAndTheDarkList)
{
    // Under another application font the list still takes the combo's own.
    const QFont application = QApplication::font();
    QFont other = application;
    // Seven points larger, so the application font clearly differs from the combo's own.
    other.setPointSize(application.pointSize() + 7);
    QApplication::setFont(other);
    {
        ComboProbe probe;
        probe.combo.showPopup();
        EXPECT_EQ(probe.combo.view()->font(), probe.combo.font());
        EXPECT_NE(probe.combo.view()->font(), other);
        const QPalette list = probe.combo.view()->palette();
        // The text must be more than 100 lightness units brighter than the base.
        EXPECT_GT(list.color(QPalette::Text).lightness() - list.color(QPalette::Base).lightness(), 100);
        probe.combo.hidePopup();
    }
    // Restores the application font so later tests in the same process see the original.
    QApplication::setFont(application);
}
