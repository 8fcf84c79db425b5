#include "platform/core/TcpStream.h"

#include "platform/core/TimingScale.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

TcpStream::~TcpStream()
{
    Close();
}

bool TcpStream::StartConnect(std::uint32_t ipv4, std::uint16_t port)
{
    Close();
    fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Small frames, each waiting for its answer: nothing gains from holding them back.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = htonl(ipv4);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 || errno == EINPROGRESS)
        return true;
    Close();
    return false;
}

bool TcpStream::FinishConnect()
{
    int error = 0;
    socklen_t length = sizeof error;
    if (fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
        return true;
    Close();
    return false;
}

TcpStream::ReadResult TcpStream::ReadAvailable(std::vector<std::uint8_t>& into)
{
    return fd >= 0 && ReadWaiting(fd, into) ? ReadResult::Open : ReadResult::Closed;
}

TcpStream::WriteResult TcpStream::Write(std::span<const std::uint8_t> bytes, int abortFd)
{
    if (fd < 0)
        return WriteResult::Failed;
    return WriteWhole(fd, bytes, {.abortFd = abortFd, .roomWaitMs = ScaledMs(RoomWaitMs), .socket = true});
}

void TcpStream::Close()
{
    if (fd < 0)
        return;
    // Closing with bytes unread resets the connection, and the peer loses what it has not read
    // yet: the last frame written may be among it.
    std::vector<std::uint8_t> unread;
    ReadAvailable(unread);
    close(fd);
    fd = -1;
}
