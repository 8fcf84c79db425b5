#include "support/EditorFixture.h"
#include "support/ModalWindows.h"
#include "support/WidgetEvents.h"
#include "support/WindowInput.h"

#include "dialogs/FExit.h"
#include "dialogs/FNetworkSetup.h"

#include <QApplication>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

// The editor with its real windows: nothing answers them but the steps of each test, which run
// from inside the windows' own modal loops as a person's clicks would.
class WindowStacking : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        scripted = SetModalAnswerer({});
    }
    void TearDown() override
    {
        SetModalAnswerer(scripted);
        EditorFixture::TearDown();
    }

    static void ClickButton(LForm& form, const char* name) { MouseClick(*form.FindComponentAs<QWidget>(name)); }
    static bool IsAboveAndHasTheKeyboard(QWidget& window, QWidget& opener)
    {
        return window.isVisible() && window.windowHandle()->transientParent() == opener.windowHandle() &&
               QApplication::activeModalWidget() == &window && QApplication::activeWindow() == &window;
    }

    TfmNetwork& Scan() const { return *main->Dialogs().fmNetwork; }
    TfmNetworkSetup& AddressWindow() const { return *main->Dialogs().fmNetworkSetup; }

    // Set in the scan dialog, then what the user does once the address window is above it with
    // the keyboard, then the steps after.
    std::vector<UserStep> SetInTheScanDialog(std::function<void()> atTheAddressWindow, std::vector<UserStep> after)
    {
        std::vector<UserStep> steps = {
            {[this] { return Scan().isVisible() && Scan().ButtonsEnabled(); }, [this] { ClickButton(Scan(), "btnId"); }},
            {[this] { return IsAboveAndHasTheKeyboard(AddressWindow(), Scan()); }, std::move(atTheAddressWindow)},
        };
        steps.insert(steps.end(), after.begin(), after.end());
        return steps;
    }

    ModalAnswerer scripted;
};

TEST_F(WindowStacking, SetInTheScanDialogOpensTheAddressWindowAboveIt)
{
    bool setupAbove = false;
    bool scanBackOnTop = false;
    ASSERT_TRUE(RunUserSteps(SetInTheScanDialog(
        [&] {
            setupAbove = true;
            ClickButton(AddressWindow(), "bnExit");
        },
        {
            {[&] { return !AddressWindow().isVisible() && QApplication::activeModalWidget() == &Scan(); },
             [&] {
                 scanBackOnTop = true;
                 ClickButton(Scan(), "btnExit");
             }},
        })));
    EXPECT_TRUE(setupAbove);
    EXPECT_TRUE(scanBackOnTop);
    EXPECT_EQ(AddressWindow().windowHandle()->transientParent(), nullptr) << "a closed window is tied to no opener";
}

TEST_F(WindowStacking, TheExitConfirmationOpensAboveTheScanDialog)
{
    TfmExit& exitWindow = *main->Dialogs().fmExit;
    bool exitAbove = false;
    ASSERT_TRUE(RunUserSteps({
        {[&] { return Scan().isVisible() && Scan().ButtonsEnabled(); }, [&] { main->close(); }},
        {[&] { return IsAboveAndHasTheKeyboard(exitWindow, Scan()); },
         [&] {
             exitAbove = true;
             ClickButton(exitWindow, "btnCancel");
         }},
        {[&] { return !exitWindow.isVisible() && QApplication::activeModalWidget() == &Scan(); },
         [&] { ClickButton(Scan(), "btnExit"); }},
    }));
    EXPECT_TRUE(exitAbove);
    EXPECT_TRUE(main->isVisible()) << "cancelled, the editor stays";
}

// A window manager that minimises windows one by one minimises the address window, the scan
// dialog under it and the main window. Restored, the main window brings both dialogs back, the
// address window on top with the keyboard; left while the scan dialog is minimised again, it
// hands over to the scan dialog, which comes back.
TEST_F(WindowStacking, RestoringTheMainWindowBringsBackEveryMinimisedDialogOverIt)
{
    bool chainBack = false;
    bool scanBack = false;
    ASSERT_TRUE(RunUserSteps(SetInTheScanDialog(
        [&] {
            for (QWidget* window : std::initializer_list<QWidget*>{&AddressWindow(), &Scan(), main.get()})
                EXPECT_TRUE(MinimiseByWindowManager(*window));
            EXPECT_TRUE(RestoreByWindowManager(*main));
        },
        {
            {[&] { return !Scan().isMinimized() && !AddressWindow().isMinimized() && IsAboveAndHasTheKeyboard(AddressWindow(), Scan()); },
             [&] {
                 chainBack = true;
                 EXPECT_TRUE(MinimiseByWindowManager(Scan()));
                 ClickButton(AddressWindow(), "bnExit");
             }},
            {[&] { return !AddressWindow().isVisible() && !Scan().isMinimized() && IsAboveAndHasTheKeyboard(Scan(), *main); },
             [&] {
                 scanBack = true;
                 ClickButton(Scan(), "btnExit");
             }},
        })));
    EXPECT_TRUE(chainBack);
    EXPECT_TRUE(scanBack);
}

} // namespace
