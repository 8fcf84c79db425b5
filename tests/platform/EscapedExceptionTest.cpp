/*
 * Checks that an exception escaping a RunGuarded handler is reported in a modal message only after
 * control has returned to the caller. The message carries the exception's text, or empty text when
 * the thrown value is not a standard exception, and it has no form.
 */
#include "platform/EscapedException.h"
#include "platform/ModalScript.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(EscapedException, IsShownOnceTheHandlerHasUnwoundAndTheProgramGoesOn)
{
    ModalScript modals;
    // Two scripted OK answers, one for each escaped exception.
    modals.Answer(mrOk).Answer(mrOk);
    bool after = false;
    RunGuarded([] { throw std::out_of_range("payload index 5"); });
    RunGuarded([] { throw 42; });
    after = true;
    EXPECT_TRUE(modals.Requests().empty()) << "nothing is shown from inside the failed handler";
    ASSERT_TRUE(WaitFor([&] { return modals.Requests().size() == 2; }));
    EXPECT_TRUE(after);
    EXPECT_EQ(modals.Requests()[0].text, "payload index 5");
    EXPECT_EQ(modals.Requests()[1].text, "");
    EXPECT_EQ(modals.Requests()[0].form, nullptr);
}
