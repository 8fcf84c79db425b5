/*
 * Drives the editor on an X display as a user would, building lists of user steps. Each step pairs
 * a condition with an action and a name for the report. IsUp requires a window to be visible, not
 * minimised, active, on the X screen and holding the X keyboard. Click, MenuItem, Leave and
 * MinimiseAndRestore check such conditions before they act. Sequence joins step lists, and Run
 * hands them to RunUserSteps with a time limit and a description of the windows for failures.
 * Online, the editor connects to a processor served on loopback.
 */
#include "desk/OnTheDesk.h"

#include "dialogs/FNetWorkScan.h"
#include "dialogs/FProcess.h"
#include "protocol/CommandCode.h"

#include "support/Artifacts.h"
#include "support/LoopbackPeer.h"

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <memory>
#include <stdexcept>

// Joins the window's object name and the state, so a window named X with "up" gives "X up".
std::string Named(const QWidget& window, const std::string& state)
{
    return window.objectName().toStdString() + " " + state;
}

// Concatenates the parts in the order given; an empty part adds nothing, so a loop may start from
// an empty list.
std::vector<UserStep> Sequence(std::initializer_list<std::vector<UserStep>> parts)
{
    std::vector<UserStep> steps;
    for (const std::vector<UserStep>& part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// Serving starts at construction; the port it returns is the one Environment gives the editor and
// Restart serves on again.
ProcessorOnLoopback::ProcessorOnLoopback() : port(server.Start())
{
}

LinkEnvironment ProcessorOnLoopback::Environment() const
{
    LinkEnvironment environment;
    // An empty list of serial ports; the device is given by the loopback address and the server's
    // port.
    environment.serialPorts = QStringList{};
    environment.deviceIp = LoopbackAddress;
    environment.devicePort = port;
    return environment;
}

void ProcessorOnLoopback::Restart()
{
    // Earlier frames are cleared first, so LevelsPolled turns true again only once the editor
    // polls the restarted server.
    device.ClearReceivedFrames();
    server.Start(port);
}

bool ProcessorOnLoopback::LevelsPolled() const
{
    const std::vector<zpt550sim::ReceivedFrame> frames = device.ReceivedFrames();
    return std::any_of(frames.begin(), frames.end(), [](const zpt550sim::ReceivedFrame& frame) {
        // Frames of 5 bytes or fewer are passed over, so index 5 is always in range; any
        // well-formed frame with the levels command there is enough.
        return frame.wellFormed && frame.bytes.size() > 5 && frame.bytes[5] == CommandCode::CM_MCS_LEVELS;
    });
}

void OnTheDesk::SetUp()
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "the desk tests run under support/on-x-display";
    ASSERT_TRUE(desk.Connected()) << "no X display to reach";
    // The test gets an empty modal answerer; the answerer it replaces is kept for TearDown to put
    // back.
    scripted = SetModalAnswerer({});
}

void OnTheDesk::TearDown()
{
    // The main window is destroyed first, while the test's answerer is still in place.
    main.reset();
    SetModalAnswerer(scripted);
}

void OnTheDesk::Start(const LinkEnvironment& environment)
{
    // Dialogs are created before the window is shown, so steps built right after Start, as
    // ToDemoMode's are, can find them.
    main = std::make_unique<TfmMain>(environment, &hidBus);
    main->CreateDialogs();
    main->show();
}

QWidget& OnTheDesk::Control(const QWidget& window, const char* name)
{
    // findChild searches all descendants by object name; a missing control throws while the steps
    // are built, naming the window and the control.
    auto* control = window.findChild<QWidget*>(QLatin1String(name));
    if (!control)
        throw std::invalid_argument(window.objectName().toStdString() + " has no control " + name);
    return *control;
}

std::vector<UserStep> OnTheDesk::ToDemoMode()
{
    const TfmNetwork& scan = *Dialogs().fmNetwork;
    // Leaves the scan window by its exit button, then waits until it is hidden and the main window
    // is up.
    return {Click(Control(scan, "btnExit")),
        {[this, &scan] { return !scan.isVisible() && IsUp(*main); }, [] {}, Named(*main, "up in demo mode")}};
}

std::vector<UserStep> OnTheDesk::StartOnline()
{
    // A new loopback processor is made for each online start, and the editor is started with its
    // address.
    processor = std::make_unique<ProcessorOnLoopback>();
    Start(processor->Environment());
    return {{[this] { return IsOnlineAndIdle(); }, [] {}, Named(*main, "up, online and idle")}};
}

bool OnTheDesk::IsOnlineAndIdle() const
{
    const TfmProcess& progress = *Dialogs().fmProcess;
    // Idle means online, level polling seen at the processor, and the progress window neither
    // running nor shown; processor must exist, so this holds only after an online start.
    return main->IsOnline() && processor->LevelsPolled() && !progress.IsRunning() && !progress.isVisible()
        && IsUp(*main);
}

bool OnTheDesk::IsUp(const QWidget& window) const
{
    // All five must hold: a window Qt thinks active but that the X server has off screen, or
    // without the X keyboard, is not up.
    return window.isVisible() && !window.isMinimized() && window.isActiveWindow() && desk.IsOnScreen(window)
        && desk.HasKeyboard(window);
}

bool OnTheDesk::IsUpAbove(const QWidget& window, const QWidget& opener) const
{
    return IsUp(window) && desk.IsAbove(window, opener);
}

UserStep OnTheDesk::Click(const QWidget& control)
{
    const QWidget& window = *control.window();
    // The control and its top-level window are captured by reference, so they must outlive the
    // step list; the window must be up, and the control visible, enabled and shown.
    return {[this, &control, &window] {
                return IsUp(window) && control.isVisible() && control.isEnabled() && desk.Shows(control);
            },
        [this, &control] { desk.Click(control); }, Named(control, "shown and enabled")};
}

std::vector<UserStep> OnTheDesk::MenuItem(const char* action)
{
    auto* bar = main->findChild<QMenuBar*>("MainMenu");
    auto* item = main->findChild<QAction*>(QLatin1String(action));
    // Either the bar or the item missing adds a failure and returns no steps, so the test goes on
    // without them.
    if (!bar || !item) {
        ADD_FAILURE() << "no menu item " << action;
        return {};
    }
    // An item inside a menu is reached through that menu's title on the bar; an item placed
    // straight on the bar is clicked there itself.
    auto* menu = qobject_cast<QMenu*>(item->parent());
    QAction* title = menu ? menu->menuAction() : item;
    std::vector<UserStep> steps
        = {{[this, bar, title] { return IsUp(*main) && desk.Shows(*bar, bar->actionGeometry(title).center()); },
            [this, bar, title] { desk.Click(*bar, bar->actionGeometry(title).center()); }, Named(*main, "up")}};
    if (!menu)
        return steps;
    // The item acts once Qt has read the click, which closes the menu first: until then what the
    // next step looks at (the menu bar's titles, say, in another language) may still change.
    return Sequence({steps,
        {{[this, menu, item] { return menu->isVisible() && desk.Shows(*menu, menu->actionGeometry(item).center()); },
             [this, menu, item] { desk.Click(*menu, menu->actionGeometry(item).center()); },
             Named(*menu, "open on the screen")},
            {[menu] { return !menu->isVisible(); }, [] {}, Named(*menu, "closed by the click on its item")}}});
}

WayOut ByButton(const char* name)
{
    return {name,
        [name](XDesk& desk, QWidget& dialog) {
            // The button is looked up when the way is taken; a missing one adds a failure, and the
            // offered check below is false for it.
            if (auto* button = dialog.findChild<QWidget*>(QLatin1String(name)))
                desk.Click(*button);
            else
                ADD_FAILURE() << "no button " << name << " on " << dialog.objectName().toStdString();
        },
        [name](const XDesk& desk, const QWidget& dialog) {
            const auto* button = dialog.findChild<QWidget*>(QLatin1String(name));
            return button && button->isVisible() && button->isEnabled() && desk.Shows(*button);
        }};
}

WayOut ByEscape()
{
    // The key goes to whichever window holds the keyboard; Leave first checks the dialog is up,
    // which makes that the dialog.
    return {"Escape", [](XDesk& desk, QWidget&) { desk.PressKey(XDesk::Escape); }};
}

WayOut ByWindowManager()
{
    return {"the window manager's close", [](XDesk& desk, QWidget& dialog) { desk.Close(dialog); }};
}

std::vector<UserStep> OnTheDesk::Leave(QWidget& dialog, const QWidget& opener, const WayOut& way)
{
    // The way's functions are copied into the steps; the dialog and the opener are held by
    // reference. The second step catches a way that leaves the opener covered or without the
    // keyboard.
    return {
        {[this, &dialog, &opener, offered = way.offered] { return IsUpAbove(dialog, opener) && offered(desk, dialog); },
            [this, &dialog, leave = way.leave] { leave(desk, dialog); },
            Named(dialog, "up above " + opener.objectName().toStdString() + ", to be left by " + way.name)},
        {[this, &dialog, &opener] { return !dialog.isVisible() && IsUp(opener); }, [] {},
            Named(dialog, "gone, " + Named(opener, "up again"))},
    };
}

std::vector<UserStep> OnTheDesk::OpenAndLeave(const QWidget& opener, const std::vector<UserStep>& open, QWidget& dialog,
    const std::vector<WayOut>& ways, int rounds)
{
    std::vector<UserStep> steps;
    for (int round = 0; round < rounds; ++round)
        steps = Sequence({steps, open, Leave(dialog, opener, ways[static_cast<std::size_t>(round) % ways.size()])});
    return steps;
}

std::vector<UserStep> OnTheDesk::MinimiseAndRestore(QWidget& dialog, const QWidget& opener)
{
    // Now and then the window manager lets a request to minimise pass, as a click on the box can
    // miss: while the window has stayed up the user asks again. A window that went and came back
    // by itself is not asked again, and the step fails.
    constexpr int AskAgainMs = 2000;
    struct Minimising {
        QElapsedTimer asked;
        bool wentAway = false;
    };
    // Held by a shared pointer because the steps are copied into sequences, and every copy must
    // see the same timer and flag.
    auto minimising = std::make_shared<Minimising>();
    return {
        {[this, &dialog, &opener] { return IsUpAbove(dialog, opener); },
            [this, &dialog, minimising] {
                minimising->asked.start();
                desk.Minimise(dialog);
            },
            Named(dialog, "up, to be minimised")},
        {[this, &dialog, minimising] {
             // Minimised needs both Qt's state and absence from the X screen. Once either has been
             // seen, wentAway stays true and no more requests are sent. Otherwise the window is
             // asked again after 2000 ms: asked at 0 and still up at 2100, it is asked again and
             // the timer restarts.
             const bool minimised = dialog.isMinimized() && !desk.IsOnScreen(dialog);
             minimising->wentAway = minimising->wentAway || dialog.isMinimized() || !desk.IsOnScreen(dialog);
             if (!minimised && !minimising->wentAway && minimising->asked.hasExpired(AskAgainMs)) {
                 minimising->asked.start();
                 desk.Minimise(dialog);
             }
             return minimised;
         },
            [this, &dialog] { desk.Restore(dialog); }, Named(dialog, "minimised")},
        {[this, &dialog, &opener] { return IsUpAbove(dialog, opener); }, [] {}, Named(dialog, "back up")},
    };
}

testing::AssertionResult OnTheDesk::Run(std::vector<UserStep> steps)
{
    // Only bounds a failing test: a busy machine takes a second or two for what a desk does at once.
    constexpr int StepLimitMs = 20000;
    // The description is passed as a function, so it reports the windows as they are when it is
    // called, not as they are now.
    return RunUserSteps(std::move(steps), StepLimitMs, [this] { return DescribeWindows(); });
}

std::string OnTheDesk::DescribeWindows() const
{
    std::string seen = "\nwindows shown (visible, minimised, active, on the X screen, with the X keyboard):";
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden windows are skipped unless minimised. Each line gives the five flags as 0 or 1 in
        // the header's order: 11010 is visible, minimised, not active, on screen, without the
        // keyboard.
        if (!window->isVisible() && !window->isMinimized())
            continue;
        seen += "\n  " + window->objectName().toStdString() + " " + std::to_string(window->isVisible())
            + std::to_string(window->isMinimized()) + std::to_string(window->isActiveWindow())
            + std::to_string(desk.IsOnScreen(*window)) + std::to_string(desk.HasKeyboard(*window));
    }
    const QWidget* modal = QApplication::activeModalWidget();
    seen += "\nactive modal window: " + (modal ? modal->objectName().toStdString() : std::string("none"));
    // current_test_info() is null outside a running test, and it is dereferenced here, so this
    // works only while a test runs.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Slashes in parameterised names such as InDemoMode/EveryDialog become dashes, so the name
    // stays a single file name.
    const QString screen = QStringLiteral("desk-failed-%1-%2.png")
                               .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))
                               .replace(QLatin1Char('/'), QLatin1Char('-'));
    SaveScreen(screen);
    seen += "\nthe screen then: " + ArtifactPath(screen).toStdString();
    return seen;
}

void OnTheDesk::SaveScreen(const QString& fileName)
{
    // grabWindow(0) grabs the whole primary screen, which is saved under the artifact path.
    QGuiApplication::primaryScreen()->grabWindow(0).save(ArtifactPath(fileName));
}
