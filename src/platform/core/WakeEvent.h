#pragma once

// A wake-up one thread gives another, pollable as a file descriptor (eventfd).
// Signals coalesce until consumed, like an auto-reset event.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();

    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    // False when the system refused the descriptor; every other call is then harmless.
    bool IsValid() const { return fd >= 0; }
    int Fd() const { return fd; }

    void Signal();
    // Clears the event; true when it was signalled.
    bool Consume();

private:
    int fd;
};
