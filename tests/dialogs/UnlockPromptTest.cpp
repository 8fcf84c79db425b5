/*
 * Tests the unlock prompt, which sends a forced password submit and then waits for a verdict. When
 * accepted, the read-out continues and the prompt hides; when refused, an error is shown and the
 * prompt stays. With no verdict the prompt times out and disconnects, and Cancel disconnects at
 * once. Timing is scaled to 0.05 so the timeout passes quickly, and TearDown restores 1.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FLockPassWord.h"
#include "platform/LEdit.h"
#include "platform/ModalScript.h"
#include "platform/core/TimingScale.h"
#include "protocol/CommandCode.h"

#include "support/EventLoop.h"
#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

namespace {

namespace Code = CommandCode;

class UnlockPrompt : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scale is set before show, so any timer the prompt starts uses the short scale.
        SetTimingScale(0.05);
        prompt.show();
    }
    void TearDown() override { SetTimingScale(1); }

    LEdit& Entry() { return *prompt.FindComponentAs<LEdit>("edName"); }

    FakeEditorHost host;
    ModalScript modals;
    TfmLockPassWord prompt{host};
};

TEST_F(UnlockPrompt, SubmitsTheEntryAndContinuesTheReadOutOnceAccepted)
{
    // The entry starts with a default text and masks what is typed.
    EXPECT_EQ(Entry().text(), "****");
    EXPECT_EQ(Entry().echoMode(), QLineEdit::Password);
    prompt.RzBmpButton1Click();
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].command.GetCode(), Code::CM_MCS_PASS_SUBMIT);
    // The payload is a leading zero byte followed by the entry's four characters.
    EXPECT_EQ(host.sent[0].command.GetPayload(), (BSTM{0, 0x2A, 0x2A, 0x2A, 0x2A}));
    EXPECT_TRUE(host.sent[0].force);

    // Spinning 50 ms first makes the verdict arrive while the prompt is waiting, not straight
    // after the submit.
    Spin(50);
    prompt.SetUnlockResult(TfmLockPassWord::Accepted);
    ASSERT_TRUE(WaitFor([&] { return !prompt.isVisible(); }));
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].command.GetCode(), Code::CM_MCS_PRESET_FLAGS);
    // The follow-up preset-flags request is the read-out going on; it is not forced, and no
    // disconnect is requested.
    EXPECT_FALSE(host.sent[1].force);
    EXPECT_EQ(host.disconnectRequests, 0);
}

TEST_F(UnlockPrompt, TypedLettersGoOutInUpperCase)
{
    // Cleared so that the three keys make up the whole entry: a, b and 1 go out as 'A', 'B', '1',
    // and the fourth byte is padded with 0.
    Entry().clear();
    KeyPress(Entry(), Qt::Key_A, "a");
    KeyPress(Entry(), Qt::Key_B, "b");
    KeyPress(Entry(), Qt::Key_1, "1");
    KeyPress(Entry(), Qt::Key_Return);
    ASSERT_EQ(host.sent.size(), 1u) << "Enter submits like OK";
    EXPECT_EQ(host.sent[0].command.GetPayload(), (BSTM{0, 'A', 'B', '1', 0})) << "a short entry is padded with zeros";
}

TEST_F(UnlockPrompt, ARefusedPasswordMayBeTriedAgain)
{
    // The queued mrOk answers the error message box.
    modals.Answer(mrOk);
    prompt.RzBmpButton1Click();
    prompt.SetUnlockResult(TfmLockPassWord::Refused);
    ASSERT_TRUE(WaitFor([&] { return modals.Requests().size() == 1; }));
    EXPECT_EQ(modals.Requests()[0].text, "Password Error!!");
    EXPECT_EQ(modals.Requests()[0].kind, MessageKind::Information);
    EXPECT_TRUE(prompt.isVisible());
    EXPECT_EQ(Entry().text(), "****");
    prompt.RzBmpButton1Click();
    EXPECT_EQ(host.SentCodes(), (std::vector<std::uint8_t>{Code::CM_MCS_PASS_SUBMIT, Code::CM_MCS_PASS_SUBMIT}));
}

TEST_F(UnlockPrompt, NoVerdictTimesOutAndDisconnects)
{
    // Only the timeout message is answered; no verdict is ever given.
    modals.Answer(mrOk);
    prompt.RzBmpButton1Click();
    ASSERT_TRUE(WaitFor([&] { return !prompt.isVisible(); }));
    ASSERT_EQ(modals.Requests().size(), 1u);
    EXPECT_EQ(modals.Requests()[0].text, "Check Time Out!");
    EXPECT_EQ(host.SentCodes(), (std::vector<std::uint8_t>{Code::CM_MCS_PASS_SUBMIT, Code::CM_MCS_DISCONNECT}));
    EXPECT_TRUE(host.sent[1].force);
    EXPECT_EQ(host.disconnectRequests, 1);
}

TEST_F(UnlockPrompt, CancelDisconnects)
{
    // Cancel needs no modal answer: it hides the prompt and sends only the disconnect.
    prompt.bnCancelClick();
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(host.SentCodes(), (std::vector<std::uint8_t>{Code::CM_MCS_DISCONNECT}));
    EXPECT_EQ(host.disconnectRequests, 1);
}

} // namespace
