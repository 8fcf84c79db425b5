#pragma once

#include "simulator/Device.h"
#include "simulator/StreamServer.h"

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

private:
    Device& device;
    StopSignal stop;
    int master = -1;
    // Held open so the master never sees a hang-up between two users of the slave.
    int slave = -1;
    std::thread worker;
};

} // namespace zpt550sim
