#pragma once

#include "simulator/Device.h"
#include "simulator/StreamServer.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace zpt550sim {

// Serves a device to one TCP client at a time, on a loopback address only.
class TcpServer {
public:
    // Throws std::invalid_argument for an address outside 127.0.0.0/8.
    explicit TcpServer(Device& device, std::string address = "127.0.0.1");
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Listens (port 0 picks a free one) and starts serving; returns the port.
    std::uint16_t Start(std::uint16_t port = 0);
    // Ends the serving thread and closes every socket; safe to call twice.
    void Stop();

    void SetWriteShaping(const WriteShaping& shaping);
    // The connections accepted since Start.
    int AcceptCount() const { return accepted; }

private:
    void Serve();
    WriteShaping Shaping() const;

    Device& device;
    std::string address;
    StopSignal stop;
    int listener = -1;
    std::atomic<int> accepted{0};
    std::thread worker;
    mutable std::mutex shapingMutex;
    WriteShaping shaping;
};

} // namespace zpt550sim
