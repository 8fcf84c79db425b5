#include "platform/KeyboardOrigin.h"

#include "platform/LForm.h"
#include "platform/WidgetOfWindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

struct KeyboardWindows {
    QPointer<QWindow> current;
    QPointer<QWindow> before;
};

KeyboardWindows& Followed()
{
    static KeyboardWindows windows;
    return windows;
}

} // namespace

void FollowKeyboardWindow()
{
    static bool following = false;
    if (following || !qGuiApp)
        return;
    following = true;
    Followed().current = QGuiApplication::focusWindow();
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* window) {
        Followed().before = Followed().current;
        Followed().current = window;
    });
}

bool KeyboardComesFromAnotherForm(const QWidget& activated)
{
    // The activation is delivered before the change of the keyboard's window is announced, or
    // after it, as the platform orders the two.
    const QWindow* window = activated.window()->windowHandle();
    const QWindow* previous = Followed().current == window ? Followed().before : Followed().current;
    return previous != window && qobject_cast<const LForm*>(WidgetOfWindow(previous)) != nullptr;
}
