#pragma once

#include "simulator/Device.h"
#include "simulator/StreamServer.h"

#include <chrono>
#include <string>
#include <thread>

namespace zpt550sim {

// Serves a device on a pseudo-terminal pair: the editor opens the slave side like a serial port.
class PtyServer {
public:
    explicit PtyServer(Device& device);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Opens the pair, sets the slave raw at 115200 baud and starts serving; returns the slave's path.
    std::string Start();
    // Ends the serving thread and closes the pair; safe to call twice.
    void Stop();
    // Writes a mark into the slave side behind everything written there so far and waits until
    // the device has received it: then it has received every frame written before the call. The
    // mark is a frame with a wrong check byte, which the device records, answers with nothing and
    // leaves out of its fault counting. False when the mark did not arrive within the time.
    bool WaitUntilAllReceived(std::chrono::milliseconds timeout);

private:
    Device& device;
    StopSignal stop;
    int master = -1;
    // Held open so the master never sees a hang-up between two users of the slave.
    int slave = -1;
    std::thread worker;
    // Tells each mark from those before it.
    unsigned marks = 0;
};

} // namespace zpt550sim
