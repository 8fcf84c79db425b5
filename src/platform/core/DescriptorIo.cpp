/*
 * Reads and writes non-blocking descriptors. ReadWaiting drains the descriptor in 4096-byte
 * chunks. WriteWhole writes until the span is empty, and whenever the descriptor is full it polls
 * the descriptor for room together with abortFd.
 */
#include "platform/core/DescriptorIo.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

bool ReadWaiting(int fd, std::vector<std::uint8_t>& into)
{
    std::array<std::uint8_t, 4096> chunk;
    for (;;) {
        const ssize_t count = read(fd, chunk.data(), chunk.size());
        if (count > 0) {
            into.insert(into.end(), chunk.begin(), chunk.begin() + count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

WriteResult WriteWhole(int fd, std::span<const std::uint8_t> bytes, const WriteWait& wait)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE failure instead of a SIGPIPE.
        const ssize_t count =
            wait.socket ? send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) : write(fd, bytes.data(), bytes.size());
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return WriteResult::Failed;
        // poll ignores an entry whose descriptor is negative, so an abortFd of -1 never aborts.
        std::array<pollfd, 2> waits = {{{fd, POLLOUT, 0}, {wait.abortFd, POLLIN, 0}}};
        const int ready = poll(waits.data(), waits.size(), wait.roomWaitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // A result of zero means roomWaitMs passed with no room.
        if (ready <= 0)
            return WriteResult::Failed;
        // Abort is checked before the descriptor's own state.
        if (waits[1].revents != 0)
            return WriteResult::Aborted;
        if ((waits[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            return WriteResult::Failed;
    }
    return WriteResult::Written;
}
