#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Appends every byte waiting on a non-blocking descriptor; false when it has reached its end or
// failed (the bytes read before are kept).
bool ReadWaiting(int fd, std::vector<std::uint8_t>& into);

enum class WriteResult { Written, Aborted, Failed };

// How a write waits for room on a full descriptor: at most roomWaitMs at a time (-1 without end),
// and not once abortFd (when not -1) is readable. A socket is written without SIGPIPE.
struct WriteWait {
    int abortFd = -1;
    int roomWaitMs = -1;
    bool socket = false;
};

// Writes every byte to a non-blocking descriptor, waiting for room as the wait allows. Aborted or
// Failed may leave part of the bytes written.
WriteResult WriteWhole(int fd, std::span<const std::uint8_t> bytes, const WriteWait& wait);
