/*
 * Searches the application's top-level widgets one by one for the widget whose native window
 * handle is the given window.
 */
#include "platform/WidgetOfWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

QWidget* WidgetOfWindow(const QWindow* window)
{
    if (!window)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}
