#pragma once

#include "platform/core/DescriptorIo.h"

#include <cstdint>
#include <span>
#include <vector>

// A TCP client connection to an IPv4 address on a plain descriptor, so that the thread that
// reads and writes it need not be the one that connected it. Connecting never blocks: the owner
// waits until Fd() is writable, then asks FinishConnect. Reading takes what is waiting; writing
// waits a bounded time for room, so a peer that stops reading cannot hold the writer for ever.
class TcpStream {
public:
    enum class ReadResult { Open, Closed };
    using WriteResult = ::WriteResult;
    // How long a write waits for room (under the timing scale): room for a small frame appears
    // within milliseconds on a live connection.
    static constexpr int RoomWaitMs = 1000;

    TcpStream() = default;
    ~TcpStream();

    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // ipv4 in host byte order. False when no socket could be made or the connect failed at once.
    bool StartConnect(std::uint32_t ipv4, std::uint16_t port);
    // Once Fd() is writable after StartConnect: true when the connection stands; closed if not.
    bool FinishConnect();
    bool IsOpen() const { return fd >= 0; }
    int Fd() const { return fd; }

    // Appends every byte waiting; Closed when the peer ended the stream or it broke.
    ReadResult ReadAvailable(std::vector<std::uint8_t>& into);
    // Writes every byte, waiting a bounded time for room; input on abortFd (-1 for none) ends the
    // wait. Aborted or Failed may leave part of the bytes written.
    WriteResult Write(std::span<const std::uint8_t> bytes, int abortFd);
    void Close();

private:
    int fd = -1;
};
