/*
 * Tests the lock dialog, which offers a four-character default password and sends it forced as
 * CM_MCS_SET_LOCK when set. After a close timer it hides and asks the host to disconnect. Entries
 * shorter than four characters disable Set, and lowercase letters are turned upper. Exit sends
 * nothing and restores the default for the next showing.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FLockSetup.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/core/TimingScale.h"
#include "protocol/CommandCode.h"

#include "support/EventLoop.h"
#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

namespace {

class LockSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shrinks the dialog's timers to a twentieth so the close timer fires within WaitFor;
        // TearDown puts the scale back for later tests.
        SetTimingScale(0.05);
        dialog.show();
    }
    void TearDown() override { SetTimingScale(1); }

    LEdit& Entry() { return *dialog.FindComponentAs<LEdit>("edName"); }
    LBitmapButton& Button(const char* name) { return *dialog.FindComponentAs<LBitmapButton>(name); }

    FakeEditorHost host;
    TfmLockSetup dialog{host};
};

TEST_F(LockSetup, OffersTheFactoryPasswordSelectedAndShownInClear)
{
    EXPECT_EQ(dialog.windowTitle(), "Lock Setting");
    EXPECT_EQ(Entry().text(), "7162");
    EXPECT_EQ(Entry().selectedText(), "7162");
    EXPECT_EQ(Entry().echoMode(), QLineEdit::Normal);
    EXPECT_EQ(Button("btnOK").GetCaption(), "Set");
    EXPECT_EQ(Button("btnExit").GetCaption(), "Exit");
}

TEST_F(LockSetup, SetSendsThePasswordForcedThenDisconnectsAndCloses)
{
    MouseClick(Button("btnOK"));
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].command.GetCode(), CommandCode::CM_MCS_SET_LOCK);
    EXPECT_EQ(host.sent[0].command.GetPayload(), (BSTM{'7', '1', '6', '2'}));
    EXPECT_TRUE(host.sent[0].force);
    EXPECT_TRUE(dialog.isVisible()) << "it stays open until its close timer ticks";
    // The disconnect comes only with the timed close, and no second command follows it.
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(host.disconnectRequests, 1);
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(LockSetup, TypedLettersGoOutInUpperCaseOnEnter)
{
    Entry().clear();
    for (const char* key : {"a", "b", "1", "2"})
        KeyPress(Entry(), key[0] >= 'a' ? Qt::Key_A + (key[0] - 'a') : Qt::Key_0 + (key[0] - '0'), key);
    EXPECT_EQ(Entry().text(), "AB12");
    KeyPress(Entry(), Qt::Key_Return);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].command.GetPayload(), (BSTM{'A', 'B', '1', '2'}));
}

TEST_F(LockSetup, AShortPasswordCannotBeSent)
{
    Entry().setText("71");
    EXPECT_FALSE(Button("btnOK").isEnabled());
    KeyPress(Entry(), Qt::Key_Return);
    // Calls the Set handler directly, past the disabled button, then lets the event loop run so
    // any timer it started would fire.
    dialog.RzBmpButton1Click();
    Spin(20);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(host.disconnectRequests, 0);
    Entry().setText("7162");
    EXPECT_TRUE(Button("btnOK").isEnabled());
}

TEST_F(LockSetup, ExitSendsNothingAndTheNextShowingOffersTheDefaultAgain)
{
    Entry().setText("9999");
    MouseClick(Button("btnExit"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.disconnectRequests, 0);
    dialog.show();
    EXPECT_EQ(Entry().text(), "7162");
}

} // namespace
