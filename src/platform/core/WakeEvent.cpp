#include "platform/core/WakeEvent.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

WakeEvent::WakeEvent() : fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

WakeEvent::~WakeEvent()
{
    if (fd >= 0)
        close(fd);
}

void WakeEvent::Signal()
{
    if (fd < 0)
        return;
    const std::uint64_t one = 1;
    // Only a counter at its maximum can refuse the write, and that still leaves it signalled.
    [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
}

bool WakeEvent::Consume()
{
    if (fd < 0)
        return false;
    std::uint64_t count = 0;
    return read(fd, &count, sizeof count) == static_cast<ssize_t>(sizeof count) && count > 0;
}
