#include "platform/EscapedException.h"

#include "platform/ModalSeam.h"

#include <QCoreApplication>
#include <QTimer>

void ShowEscapedException(const QString& message)
{
    // Showing it from inside the failed handler would run a modal loop in a half-finished state.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [message] { ShowMessage(nullptr, message, QCoreApplication::applicationName()); });
}
