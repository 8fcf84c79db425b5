#pragma once

class QWidget;
class QWindow;

// The window widget that the window system's window belongs to; null for none of ours.
QWidget* WidgetOfWindow(const QWindow* window);
