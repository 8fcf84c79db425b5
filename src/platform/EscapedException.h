#pragma once

#include <QString>

#include <exception>

// An exception that escapes an event handler must not end the program: it is shown in a
// message box (through the modal seam) once the handler has unwound, and the program goes on.
void ShowEscapedException(const QString& message);

// Runs the call; what escapes it goes to ShowEscapedException. Exceptions that are no
// std::exception show an empty message. A template, as every event of the program passes here.
template <class Call>
void RunGuarded(Call&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        ShowEscapedException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowEscapedException(QString());
    }
}
