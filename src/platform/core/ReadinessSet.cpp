/*
 * Wraps one epoll descriptor for readable members. Add and Remove do nothing when the set or the
 * member descriptor is negative.
 */
#include "platform/core/ReadinessSet.h"

#include <sys/epoll.h>
#include <unistd.h>

ReadinessSet::ReadinessSet() : fd(epoll_create1(EPOLL_CLOEXEC))
{
}

ReadinessSet::~ReadinessSet()
{
    if (fd >= 0)
        close(fd);
}

void ReadinessSet::Add(int member)
{
    epoll_event readable{};
    readable.events = EPOLLIN;
    readable.data.fd = member;
    if (fd >= 0 && member >= 0)
        epoll_ctl(fd, EPOLL_CTL_ADD, member, &readable);
}

void ReadinessSet::Remove(int member)
{
    if (fd >= 0 && member >= 0)
        epoll_ctl(fd, EPOLL_CTL_DEL, member, nullptr);
}
