// A processor whose front panel is locked: its password prompt comes at every connect, is left
// every way (each of which drops the link), minimised and restored, and at last answered.

#include "desk/OnTheDesk.h"

#include "dialogs/FLockPassWord.h"

namespace {

class LockedProcessorOnTheDesk : public OnTheDesk {
protected:
    void SetUp() override
    {
        OnTheDesk::SetUp();
        processor = std::make_unique<ProcessorOnLoopback>();
        processor->device.LockPanel({'1', '2', '3', '4'});
        Start(processor->Environment());
    }

    TfmLockPassWord& Prompt() const { return *Dialogs().fmLockPassWord; }

    // The link button connects again, and the prompt comes.
    std::vector<UserStep> ConnectAgain()
    {
        return {Click(Control(Main(), "rzbMenuLink")),
            {[this] { return IsUpAbove(Prompt(), Main()); }, [] {}, Named(Prompt(), "up at the connect")}};
    }
};

TEST_F(LockedProcessorOnTheDesk, ThePasswordPromptComesAtEveryConnectHoweverItWasLeft)
{
    const std::vector<WayOut> ways = {ByButton("bnCancel"), ByEscape(), ByWindowManager()};
    std::vector<UserStep> steps;
    for (const WayOut& way : ways)
        steps = Sequence({steps, Leave(Prompt(), Main(), way), ConnectAgain()});
    EXPECT_TRUE(Run(Sequence({
        steps,
        MinimiseAndRestore(Prompt(), Main()),
        {{[this] { return IsUpAbove(Prompt(), Main()); }, [this] { desk.Type("1234"); },
             Named(Prompt(), "up for the password")},
            Click(Control(Prompt(), "btnOK")),
            {[this] { return IsOnlineAndIdle(); }, [] {}, Named(Main(), "online once the panel took the password")}},
    })));
}

} // namespace
