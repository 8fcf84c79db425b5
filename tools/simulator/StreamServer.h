#pragma once

#include "simulator/Device.h"

#include <chrono>
#include <cstddef>
#include <functional>

namespace zpt550sim {

// A wake-up that ends every wait of a server thread at once.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void Raise();
    void Clear();
    int Fd() const { return fd; }
    // Waits up to `pause`; true when the signal was raised.
    bool WaitFor(std::chrono::milliseconds pause) const;

private:
    int fd;
};

// How replies are cut into writes, so that a reader meets partial and joined frames.
struct WriteShaping {
    // Each write is cut after this many bytes, the rest following after `splitPause`; 0 = whole.
    std::size_t splitAt = 0;
    std::chrono::milliseconds splitPause{20};
    // Everything that answers one frame leaves in one write.
    bool mergeReplies = false;
};

enum class StreamEnd { Stopped, Closed };

// Reads frames from `fd`, lets the device answer and writes the answers, until the peer
// closes, the stream fails or `stop` is raised. `fd` is switched to non-blocking.
StreamEnd ServeStream(int fd, Device& device, const StopSignal& stop, const std::function<WriteShaping()>& shaping);

// Closes a descriptor that may be -1 and sets it to -1.
void CloseDescriptor(int& fd);

} // namespace zpt550sim
