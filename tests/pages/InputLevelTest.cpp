// An input's line/microphone choice, sensitivity and phantom power on the shared input page and
// the Gain page's strips, and the feedback-suppression level.

#include "pages/StripEdit.h"

#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LUpDown.h"
#include "protocol/LUnitControl.h"

#include "support/WidgetEvents.h"

namespace {

namespace Code = CommandCode;

// Channel indices. ZeroDb and FiftyDb are sensitivity list items: item 50 shows 0 dB and item 0
// shows 50 dB. Each item is sent as level 51 − item.
constexpr int InputA = 0;
constexpr int InputB = 1;
constexpr int InputC = 2;
constexpr int ZeroDb = 50;
constexpr int FiftyDb = 0;

// Reads whether a control is enabled and which item a list holds, and clicks an up-down's arrows
// as a mouse would.
class InputLevels : public StripEdit {
protected:
    bool Enabled(const QString& control) const { return Get<QWidget>(control).isEnabled(); }
    int Item(const QString& list) const { return Get<LComboBox>(list).GetItemIndex(); }
    // An arrow click as the user makes it, on the upper or lower half.
    void Arrow(const QString& upDown, bool up)
    {
        auto& control = Get<LUpDown>(upDown);
        // Two pixels from the top edge hits the up arrow, and two from the bottom hits the down
        // arrow.
        MouseClick(control, QPointF(control.width() / 2.0, up ? 2.0 : control.height() - 2.0));
    }
};

TEST_F(InputLevels, MicrophoneAndBackOnTheLeadersPage)
{
    Link(InputA, 0b11);
    Get<LBitmapButton>("rzbMenuInA").Click();
    std::size_t mark = IdleMark();
    // Switching input A to microphone sends level 1, the 0 dB item, first to A and then to the
    // linked B.
    Get<LBitmapButton>("rzbLineInA").Click();
    EXPECT_EQ(Frames(mark), (std::vector{Command(Code::CM_MCS_INPUT_LEVEL, InputA, 1), Command(Code::CM_MCS_INPUT_LEVEL, InputB, 1)}));
    for (const QString tail : {"InA", "BackupInA", "BackupInB"}) {
        SCOPED_TRACE(tail.toStdString());
        EXPECT_TRUE(Down("rzbLine" + tail));
        EXPECT_EQ(Get<LComboBox>("rzcLine" + tail).currentText(), "0 dB");
        for (const char* control : {"rzcLine", "udLine", "rzbPhantom"})
            EXPECT_TRUE(Enabled(QLatin1String(control) + tail)) << control;
        EXPECT_EQ(Get<LBitmapButton>("rzbLine" + tail).GetCaption(), main->GetSidText("SID_POTENT_MIC"));
    }

    // Phantom power set on the leader's page reaches the member too, which the next step relies
    // on.
    Get<LBitmapButton>("rzbPhantomInA").Click();
    ASSERT_TRUE(main->UnitControl().GetPhantom(InputB));
    mark = IdleMark();
    // Going back to line sends level 0 to both inputs and no phantom frame. Phantom is still
    // cleared in the model, and every phantom and sensitivity control is disabled.
    Get<LBitmapButton>("rzbLineInA").Click();
    EXPECT_EQ(Frames(mark), (std::vector{Command(Code::CM_MCS_INPUT_LEVEL, InputA, 0), Command(Code::CM_MCS_INPUT_LEVEL, InputB, 0)}))
        << "no phantom command";
    for (const QString tail : {"InA", "BackupInA", "BackupInB"}) {
        SCOPED_TRACE(tail.toStdString());
        EXPECT_FALSE(Down("rzbPhantom" + tail));
        for (const char* control : {"rzcLine", "udLine", "rzbPhantom"})
            EXPECT_FALSE(Enabled(QLatin1String(control) + tail)) << control;
        EXPECT_EQ(Get<LBitmapButton>("rzbLine" + tail).GetCaption(), main->GetSidText("SID_POTENT_LINE"));
    }
    EXPECT_FALSE(main->UnitControl().GetPhantom(InputA));
    EXPECT_FALSE(main->UnitControl().GetPhantom(InputB));
}

// Every arrow click sends, at either end of the list too.
TEST_F(InputLevels, ArrowsStepTheSensitivityAndStopAtBothEnds)
{
    Get<LBitmapButton>("rzbMenuInC").Click();
    // On input C's page the controls carry the InA names. This click switches input C to
    // microphone, so its arrows are live.
    Get<LBitmapButton>("rzbLineInA").Click();
    struct Case {
        const char* what;
        const char* upDown;
        int startItem;
        bool up;
        int item;
    };
    // Up moves one item toward 50 dB, so 0 dB becomes item 49. At either end the item stays put
    // and the same level is sent again.
    const Case cases[] = {
        {"up on 0 dB", "udLineInA", ZeroDb, true, 49},        {"up on 50 dB", "udLineInA", FiftyDb, true, FiftyDb},
        {"down on 0 dB", "udLineInA", ZeroDb, false, ZeroDb}, {"strip: up on 0 dB", "udLineBackupInC", ZeroDb, true, 49},
        {"strip: down on 1 dB", "udLineBackupInC", 49, false, ZeroDb},
        {"strip: up on 50 dB", "udLineBackupInC", FiftyDb, true, FiftyDb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool onPage = QLatin1String(c.upDown) == QLatin1String("udLineInA");
        // The start item is set on the list whose arrows are clicked. The page's item is read
        // afterwards to check that the strip's arrows leave it alone.
        Get<LComboBox>(onPage ? "rzcLineInA" : "rzcLineBackupInC").SetItemIndex(c.startItem);
        const int pageItem = Item("rzcLineInA");
        const std::size_t mark = IdleMark();
        Arrow(QLatin1String(c.upDown), c.up);
        // Item 49 gives level 2, item 50 gives level 1 and item 0 gives level 51.
        const int level = 51 - c.item;
        EXPECT_EQ(Frames(mark), (std::vector{Command(Code::CM_MCS_INPUT_LEVEL, InputC, level)}));
        EXPECT_EQ(Item("rzcLineBackupInC"), c.item);
        EXPECT_EQ(Item("rzcLineInA"), onPage ? c.item : pageItem) << "the strip's arrows leave the page";
        EXPECT_EQ(main->UnitControl().GetInputLevel(InputC), level);
    }
}

TEST_F(InputLevels, PhantomOnTheInputPageOfALoneInputIsHandedTwice)
{
    Get<LBitmapButton>("rzbMenuInC").Click();
    Get<LBitmapButton>("rzbLineInA").Click();
    const std::size_t mark = IdleMark();
    Get<LBitmapButton>("rzbPhantomInA").Click();
    // With no link, the page still hands phantom twice for input C, and C's strip follows.
    EXPECT_EQ(Frames(mark), (std::vector{Command(Code::CM_MCS_PHANTOM, InputC, 1), Command(Code::CM_MCS_PHANTOM, InputC, 1)}));
    EXPECT_TRUE(Down("rzbPhantomBackupInC"));
    EXPECT_TRUE(main->UnitControl().GetPhantom(InputC));
}

TEST_F(InputLevels, FeedbackLevelOnAMembersPageGoesToTheLeader)
{
    Link(InputA, 0b11);
    Get<LBitmapButton>("rzbMenuInB").Click();
    const std::size_t mark = IdleMark();
    // The feedback level clicked on member B's page is sent to leader A alone, yet both inputs
    // store 3.
    Get<LBitmapButton>("rzbFbtLevel3InA").Click();
    EXPECT_EQ(Frames(mark), (std::vector{Command(Code::CM_MCS_FBT_LEVEL, InputA, 3)}));
    EXPECT_EQ(main->UnitControl().GetFbtLevel(InputA), 3);
    EXPECT_EQ(main->UnitControl().GetFbtLevel(InputB), 3);
}

TEST_F(InputLevels, AWheelTurnOverASensitivityListChangesNothing)
{
    Get<LBitmapButton>("rzbMenuInC").Click();
    Get<LBitmapButton>("rzbLineInA").Click();
    // Input D's strip is switched to microphone so that its list is enabled for the wheel.
    Get<LBitmapButton>("rzbLineBackupInD").Click();
    const std::size_t mark = IdleMark();
    for (const char* list : {"rzcLineInA", "rzcLineBackupInD"}) {
        for (int delta : {120, -120})
            WheelTurn(Get<LComboBox>(QLatin1String(list)), delta);
        EXPECT_EQ(Item(QLatin1String(list)), ZeroDb) << list;
    }
    EXPECT_TRUE(SentSince(mark).empty());
}

} // namespace
