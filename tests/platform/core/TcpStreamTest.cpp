// The TCP client's descriptor against a plain listening socket on loopback.

#include "platform/core/TcpStream.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr std::uint32_t Loopback = 0x7F000001;
constexpr int WaitMs = 5000;

bool AwaitReadable(int fd)
{
    pollfd wait{fd, POLLIN, 0};
    return poll(&wait, 1, WaitMs) == 1;
}

// A listening socket on a free loopback port and the one connection it accepts.
class LoopbackPeer {
public:
    LoopbackPeer()
    {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(Loopback);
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

    // Connects the stream and accepts it here.
    bool Connect(TcpStream& stream)
    {
        if (!stream.StartConnect(Loopback, port))
            return false;
        pollfd writable{stream.Fd(), POLLOUT, 0};
        if (poll(&writable, 1, WaitMs) != 1 || !stream.FinishConnect())
            return false;
        connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        return connection >= 0;
    }
    void Send(const std::vector<std::uint8_t>& bytes) { send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Everything until the stream ends; stops at a reset, so a reset loses what came before.
    std::vector<std::uint8_t> ReceiveUntilEnd(bool& reset)
    {
        std::vector<std::uint8_t> bytes;
        std::uint8_t chunk[256];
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
    std::uint16_t port = 0;
};

TEST(TcpStream, ReadsWhatArrivesAndTellsWhenThePeerEndsTheStream)
{
    LoopbackPeer peer;
    TcpStream stream;
    ASSERT_TRUE(peer.Connect(stream));
    std::vector<std::uint8_t> read;
    EXPECT_EQ(stream.ReadAvailable(read), TcpStream::ReadResult::Open) << "nothing waiting is no end";
    EXPECT_TRUE(read.empty());

    peer.Send({0x10, 0x02, 0x01});
    ASSERT_TRUE(AwaitReadable(stream.Fd()));
    EXPECT_EQ(stream.ReadAvailable(read), TcpStream::ReadResult::Open);
    EXPECT_EQ(read, (std::vector<std::uint8_t>{0x10, 0x02, 0x01}));

    peer.EndConnection();
    ASSERT_TRUE(AwaitReadable(stream.Fd()));
    EXPECT_EQ(stream.ReadAvailable(read), TcpStream::ReadResult::Closed);
    EXPECT_EQ(read.size(), 3u) << "bytes read before are kept";
}

// The editor closes right after its last frame (the restart after a unit download), often
// with a late reply still unread: a close that resets the connection lets a peer that sees the
// reset first drop the frame unread.
TEST(TcpStream, ClosingWithAReplyUnreadEndsInOrderAfterTheLastFrame)
{
    LoopbackPeer peer;
    TcpStream stream;
    ASSERT_TRUE(peer.Connect(stream));
    peer.Send({0x10, 0x02, 0x01, 0x00, 0x01, 0x01});
    ASSERT_TRUE(AwaitReadable(stream.Fd()));
    const std::vector<std::uint8_t> lastFrame = {0x10, 0x02, 0x00, 0x01, 0x01, 0x04, 0x10, 0x03, 0x05};
    ASSERT_TRUE(stream.Write(lastFrame));
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());

    bool reset = false;
    EXPECT_EQ(peer.ReceiveUntilEnd(reset), lastFrame);
    EXPECT_FALSE(reset);
}

TEST(TcpStream, AConnectionRefusedEndsClosed)
{
    std::uint16_t freePort = 0;
    {
        LoopbackPeer gone;
        freePort = gone.Port();
    }
    TcpStream stream;
    if (stream.StartConnect(Loopback, freePort)) {
        pollfd writable{stream.Fd(), POLLOUT, 0};
        ASSERT_EQ(poll(&writable, 1, WaitMs), 1);
        EXPECT_FALSE(stream.FinishConnect());
    }
    EXPECT_FALSE(stream.IsOpen());
    std::vector<std::uint8_t> read;
    EXPECT_EQ(stream.ReadAvailable(read), TcpStream::ReadResult::Closed);
    EXPECT_FALSE(stream.Write(std::vector<std::uint8_t>{1}));
}

} // namespace
