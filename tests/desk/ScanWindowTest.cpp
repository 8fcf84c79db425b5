// The scan window and the windows opened over it, with no processor to find: the address window
// and the information window over that, opened and left every way, again and again.

#include "desk/OnTheDesk.h"

#include "dialogs/FInformation.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"

#include "support/EditorStart.h"

namespace {

class ScanWindowOnTheDesk : public OnTheDesk {
protected:
    void SetUp() override
    {
        OnTheDesk::SetUp();
        Start(NoDevices());
    }

    TfmNetwork& ScanWindow() const { return *Dialogs().fmNetwork; }
    TfmNetworkSetup& AddressWindow() const { return *Dialogs().fmNetworkSetup; }
    TfmInformation& InformationWindow() const { return *Dialogs().fmInformation; }

    std::vector<UserStep> Set() { return {Click(Control(ScanWindow(), "btnId"))}; }

    // In the address window: the ID box emptied, then Set, which the information window answers.
    std::vector<UserStep> SetWithTheIdBoxEmpty()
    {
        std::vector<UserStep> steps = {Click(Control(AddressWindow(), "edId")), Press(AddressWindow(), XDesk::End)};
        for (int character = 0; character < 3; ++character)
            steps.push_back(Press(AddressWindow(), XDesk::BackSpace));
        steps.push_back(Click(Control(AddressWindow(), "bnSet")));
        return steps;
    }

    UserStep Press(const QWidget& window, XDesk::Key key)
    {
        return {[this, &window] { return IsUp(window); }, [this, key] { desk.PressKey(key); },
            Named(window, "up for a key")};
    }
};

TEST_F(ScanWindowOnTheDesk, TheAddressWindowOpensAgainHoweverItWasLeft)
{
    EXPECT_TRUE(Run(Sequence({
        OpenAndLeave(ScanWindow(), Set(), AddressWindow(), {ByButton("bnExit"), ByEscape(), ByWindowManager()}, 6),
        Set(),
        MinimiseAndRestore(AddressWindow(), ScanWindow()),
        Leave(AddressWindow(), ScanWindow(), ByEscape()),
        OpenAndLeave(ScanWindow(), Set(), AddressWindow(), {ByButton("bnExit")}, 1),
        ToDemoMode(),
    })));
}

TEST_F(ScanWindowOnTheDesk, TheInformationOverTheAddressWindowOpensAgainHoweverItWasLeft)
{
    // The three windows as the user sees them, each above the one it was opened from.
    std::vector<UserStep> steps = Sequence({
        Set(),
        SetWithTheIdBoxEmpty(),
        {{[this] {
              return IsUpAbove(InformationWindow(), AddressWindow()) && desk.IsAbove(AddressWindow(), ScanWindow());
          },
            [] { SaveScreen("desk-scan-address-information.png"); }, Named(InformationWindow(), "up over the others")}},
        Leave(InformationWindow(), AddressWindow(), ByButton("btnOK")),
        Leave(AddressWindow(), ScanWindow(), ByButton("bnExit")),
    });
    for (int opening = 0; opening < 2; ++opening)
        steps = Sequence({
            steps,
            Set(),
            OpenAndLeave(AddressWindow(), SetWithTheIdBoxEmpty(), InformationWindow(),
                {ByButton("btnOK"), ByEscape(), ByWindowManager()}, 3),
            Leave(AddressWindow(), ScanWindow(), ByButton("bnExit")),
        });
    EXPECT_TRUE(Run(Sequence({steps, ToDemoMode()})));
}

} // namespace
