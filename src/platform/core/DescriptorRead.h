#pragma once

#include <cstdint>
#include <vector>

// Appends every byte waiting on a non-blocking descriptor; false when it has reached its end or
// failed (the bytes read before are kept).
bool ReadWaiting(int fd, std::vector<std::uint8_t>& into);
