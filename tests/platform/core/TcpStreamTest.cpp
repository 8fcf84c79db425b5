// The TCP client's descriptor against a plain listening socket on loopback.

#include "platform/core/TcpStream.h"

#include "support/LoopbackPeer.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>

#include <vector>

namespace {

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
    ASSERT_EQ(stream.Write(lastFrame, -1), TcpStream::WriteResult::Written);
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
    if (stream.StartConnect(LoopbackAddress, freePort)) {
        pollfd writable{stream.Fd(), POLLOUT, 0};
        ASSERT_EQ(poll(&writable, 1, LoopbackWaitMs), 1);
        EXPECT_FALSE(stream.FinishConnect());
    }
    EXPECT_FALSE(stream.IsOpen());
    std::vector<std::uint8_t> read;
    EXPECT_EQ(stream.ReadAvailable(read), TcpStream::ReadResult::Closed);
    EXPECT_EQ(stream.Write(std::vector<std::uint8_t>{1}, -1), TcpStream::WriteResult::Failed);
}

// A peer that stops reading fills the connection: the write gives up after its wait for room,
// or at once when its abort descriptor is readable, either way with part of the bytes sent.
TEST(TcpStream, AWriteThePeerDoesNotTakeEndsUnfinished)
{
    struct Case {
        const char* name;
        bool abort;
        TcpStream::WriteResult result;
    };
    for (const Case& c : {Case{"waited", false, TcpStream::WriteResult::Failed},
                          Case{"aborted", true, TcpStream::WriteResult::Aborted}}) {
        SCOPED_TRACE(c.name);
        LoopbackPeer peer(4096);
        TcpStream stream;
        ASSERT_TRUE(peer.Connect(stream));
        const int sendBuffer = 4096;
        setsockopt(stream.Fd(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        const int abort = eventfd(c.abort ? 1 : 0, EFD_CLOEXEC);
        const std::vector<std::uint8_t> large(1 << 20, 0x5A);
        EXPECT_EQ(stream.Write(large, abort), c.result);
        close(abort);

        stream.Close();
        bool reset = false;
        const std::vector<std::uint8_t> received = peer.ReceiveUntilEnd(reset);
        EXPECT_FALSE(received.empty());
        EXPECT_LT(received.size(), large.size());
    }
}

} // namespace
