/*
 * Checks the EQ reset confirmation dialog against the fake host. It checks the dialog's English
 * texts. Cancel hides it with a cancel result and no host call. OK hides it with an OK result
 * after asking the host to reset the channel given by SetChannel.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FPeqRst.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"

#include <gtest/gtest.h>

namespace {

TEST(EqResetConfirmation, OkResetsTheChannelItWasGivenAndCancelChangesNothing)
{
    FakeEditorHost host;
    TfmPeqRst confirmation(host);
    confirmation.SetChannel(10);
    confirmation.show();
    EXPECT_EQ(confirmation.windowTitle(), "Information");
    EXPECT_EQ(confirmation.FindComponentAs<LLabel>("lbReset")->GetCaption(), "Are you sure to RESET EQ ?");
    EXPECT_EQ(confirmation.FindComponentAs<LBitmapButton>("btnOK")->GetCaption(), "OK");
    EXPECT_EQ(confirmation.FindComponentAs<LBitmapButton>("btnCancel")->GetCaption(), "Cancel");

    confirmation.FindComponentAs<LBitmapButton>("btnCancel")->Click();
    EXPECT_TRUE(host.eqResets.empty());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(confirmation.isVisible());
    EXPECT_EQ(confirmation.GetModalResult(), mrCancel);

    // Shown again after Cancel, the same dialog still holds channel 10, so OK resets that channel
    // without a new SetChannel.
    confirmation.show();
    confirmation.FindComponentAs<LBitmapButton>("btnOK")->Click();
    EXPECT_EQ(host.eqResets, std::vector<int>{10});
    EXPECT_FALSE(confirmation.isVisible());
    EXPECT_EQ(confirmation.GetModalResult(), mrOk);
}

} // namespace
