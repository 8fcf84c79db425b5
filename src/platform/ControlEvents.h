#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

// Handler types of the stand-in controls. Every handler gets the control that raised the event
// as sender, so one handler can serve a whole family of controls and read the sender's Tag.
using NotifyEvent = std::function<void(QObject* sender)>;
// key is a Qt::Key; a handler may set it to 0 to swallow the key.
using KeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;
using MouseEvent = std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)>;
// A handler that sets handled stops the control's own reaction to the wheel.
using MouseWheelEvent = std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int wheelDelta, QPoint position, bool& handled)>;
