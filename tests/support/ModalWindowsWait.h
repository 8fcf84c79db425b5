#pragma once

#include "platform/ModalSeam.h"

#include <utility>

// While it lives, modal windows wait for the user as in the running editor.
class ModalWindowsWait {
public:
    ModalWindowsWait() : previous(SetModalAnswerer({})) {}
    ~ModalWindowsWait() { SetModalAnswerer(std::move(previous)); }
    ModalWindowsWait(const ModalWindowsWait&) = delete;
    ModalWindowsWait& operator=(const ModalWindowsWait&) = delete;

private:
    ModalAnswerer previous;
};
