#include "support/EditorFixture.h"
#include "support/WidgetEvents.h"

#include "dialogs/FExit.h"
#include "dialogs/FNetworkSetup.h"

#include <QApplication>
#include <QTimer>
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

    // Each step waits until its condition holds, then acts; a click that opens a modal window is
    // posted, so the steps go on while that window's loop runs.
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    bool Run(std::vector<Step> steps)
    {
        std::size_t next = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (next < steps.size() && steps[next].ready()) {
                const auto act = steps[next++].act;
                QTimer::singleShot(0, act);
            }
        });
        poll.start();
        return WaitFor([&] { return next == steps.size() && !QApplication::activeModalWidget(); }, 20000);
    }

    static void ClickButton(LForm& form, const char* name) { MouseClick(*form.FindComponentAs<QWidget>(name)); }
    static bool IsAboveAndHasTheKeyboard(QWidget& window, QWidget& opener)
    {
        return window.isVisible() && window.windowHandle()->transientParent() == opener.windowHandle() &&
               QApplication::activeModalWidget() == &window && QApplication::activeWindow() == &window;
    }

    TfmNetwork& Scan() const { return *main->Dialogs().fmNetwork; }

    ModalAnswerer scripted;
};

TEST_F(WindowStacking, SetInTheScanDialogOpensTheAddressWindowAboveIt)
{
    TfmNetworkSetup& setup = *main->Dialogs().fmNetworkSetup;
    bool setupAbove = false;
    bool scanBackOnTop = false;
    ASSERT_TRUE(Run({
        {[&] { return Scan().isVisible() && Scan().ButtonsEnabled(); }, [&] { ClickButton(Scan(), "btnId"); }},
        {[&] { return IsAboveAndHasTheKeyboard(setup, Scan()); },
         [&] {
             setupAbove = true;
             ClickButton(setup, "bnExit");
         }},
        {[&] { return !setup.isVisible() && QApplication::activeModalWidget() == &Scan(); },
         [&] {
             scanBackOnTop = true;
             ClickButton(Scan(), "btnExit");
         }},
    }));
    EXPECT_TRUE(setupAbove);
    EXPECT_TRUE(scanBackOnTop);
    EXPECT_EQ(setup.windowHandle(), nullptr) << "a closed window keeps no window, so it is tied to no opener";
}

TEST_F(WindowStacking, TheExitConfirmationOpensAboveTheScanDialog)
{
    TfmExit& exitWindow = *main->Dialogs().fmExit;
    bool exitAbove = false;
    ASSERT_TRUE(Run({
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

} // namespace
