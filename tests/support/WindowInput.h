#pragma once

#include "support/EventLoop.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Clicks and keys handed to a window as the window system hands them over: a window that a
// modal window blocks gets none of them, and keys go to the window's focused control.

// The native window of a shown widget's window.
inline QWindow* WindowOf(const QWidget& widget)
{
    return widget.window()->windowHandle();
}

// A left click at a point of the widget (its centre by default).
inline void ClickOn(const QWidget& widget, QPoint at = {-1, -1})
{
    if (at.x() < 0)
        at = widget.rect().center();
    QTest::mouseClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, widget.mapTo(widget.window(), at));
}

// Typed into whichever window has the keyboard.
inline void TypeText(const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(QGuiApplication::focusWindow(), character.toLatin1());
}

inline void PressKey(Qt::Key key)
{
    QTest::keyClick(QGuiApplication::focusWindow(), key);
}

// The window manager's close (its close box, or Alt+F4 as it maps it), delivered to the window
// as the window system delivers it.
inline void CloseByWindowManager(const QWidget& widget)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(WindowOf(widget), &close);
}

// The window manager gives the window the keyboard, as for a click on its frame or its taskbar
// entry. True once the window has it.
inline bool ActivateByWindowManager(QWidget& widget)
{
    widget.activateWindow();
    return WaitFor([&] { return QGuiApplication::focusWindow() == WindowOf(widget); });
}

// The window manager's minimise (its minimise box, a taskbar, a key) and its restore: the window
// system tells the window its new state, and the widget is hidden or shown as the window system
// does it. True once the widget has taken the state; false for a window not shown.
inline bool MinimiseByWindowManager(const QWidget& widget)
{
    QWindow* window = WindowOf(widget);
    if (!window)
        return false;
    window->setWindowStates(Qt::WindowMinimized);
    return WaitFor([&] { return widget.window()->isMinimized(); });
}

inline bool RestoreByWindowManager(const QWidget& widget)
{
    QWindow* window = WindowOf(widget);
    if (!window)
        return false;
    window->setWindowStates(Qt::WindowNoState);
    return WaitFor([&] { return !widget.window()->isMinimized(); });
}
