#pragma once

#include <QApplication>

// The application object: an exception that escapes an event handler is shown in a message
// box and the program goes on.
class EditorApplication : public QApplication {
    Q_OBJECT
public:
    EditorApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
