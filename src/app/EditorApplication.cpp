/*
 * Each event is delivered inside RunGuarded; if delivery throws, handled is never set and notify
 * returns false.
 */
#include "app/EditorApplication.h"

#include "platform/EscapedException.h"

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool EditorApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
