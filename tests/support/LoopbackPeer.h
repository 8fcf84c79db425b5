#pragma once

#include "platform/core/TcpStream.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

constexpr std::uint32_t LoopbackAddress = 0x7F000001;
// Generous: only a broken connection ever waits this long.
constexpr int LoopbackWaitMs = 5000;

inline bool AwaitReadable(int fd)
{
    pollfd wait{fd, POLLIN, 0};
    return poll(&wait, 1, LoopbackWaitMs) == 1;
}

// A listening socket on a free loopback port and the last connection it accepted. It reads only
// when asked, so a peer that has stopped reading is one that is not asked.
class LoopbackPeer {
public:
    // receiveBufferBytes > 0 shrinks the connections' receive buffers, so that a writer nobody
    // reads meets a full connection after a few kilobytes rather than megabytes.
    explicit LoopbackPeer(int receiveBufferBytes = 0)
    {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (receiveBufferBytes > 0)
            setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(LoopbackAddress);
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~LoopbackPeer()
    {
        if (connection >= 0)
            close(connection);
        close(listener);
    }

    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    // Connects the stream and accepts it here.
    bool Connect(TcpStream& stream)
    {
        if (!stream.StartConnect(LoopbackAddress, port))
            return false;
        pollfd writable{stream.Fd(), POLLOUT, 0};
        return poll(&writable, 1, LoopbackWaitMs) == 1 && stream.FinishConnect() && Accept();
    }
    // Takes the next connection made to the port, in place of the last one.
    bool Accept()
    {
        if (!AwaitReadable(listener))
            return false;
        if (connection >= 0)
            close(connection);
        connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        accepted += connection >= 0 ? 1 : 0;
        return connection >= 0;
    }
    int Accepted() const { return accepted; }

    // Bytes arrived and not read yet.
    int BytesWaiting() const
    {
        int waiting = 0;
        return connection >= 0 && ioctl(connection, FIONREAD, &waiting) == 0 ? waiting : 0;
    }
    void Send(const std::vector<std::uint8_t>& bytes) { send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Everything until the stream ends; stops at a reset, so a reset loses what came before.
    std::vector<std::uint8_t> ReceiveUntilEnd(bool& reset)
    {
        std::vector<std::uint8_t> bytes;
        std::uint8_t chunk[65536];
        reset = false;
        while (AwaitReadable(connection)) {
            const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0) {
                reset = got < 0 && errno == ECONNRESET;
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
        return bytes;
    }
    void EndConnection()
    {
        close(connection);
        connection = -1;
    }
    std::uint16_t Port() const { return port; }

private:
    int listener = -1;
    int connection = -1;
    int accepted = 0;
    std::uint16_t port = 0;
};
