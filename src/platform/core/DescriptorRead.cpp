/*
 * Reads 4096 bytes at a time until nothing is left, retrying on EINTR; only EAGAIN or EWOULDBLOCK
 * gives true, while end of file or another error gives false.
 */
#include "platform/core/DescriptorRead.h"

#include <array>
#include <cerrno>
#include <unistd.h>

bool ReadWaiting(int fd, std::vector<std::uint8_t>& into)
{
    std::array<std::uint8_t, 4096> chunk{};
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
