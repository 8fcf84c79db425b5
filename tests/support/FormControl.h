#pragma once

#include "platform/LForm.h"

#include <stdexcept>

// The form's control of that name and type; a missing one fails the test instead of crashing it.
template <typename T>
T& FormControl(const LForm& form, const QString& name)
{
    T* control = form.FindComponentAs<T>(name);
    if (!control)
        throw std::runtime_error(("no control " + name).toStdString());
    return *control;
}
