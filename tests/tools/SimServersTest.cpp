/*
 * Checks the transports that carry the Device's frames: a pseudo-terminal server, a loopback TCP
 * server, the endpoint parser and the ServeStream loop, whose write shaping and held or delayed
 * replies are checked on a socket pair. Tests write raw command frames to a descriptor and read
 * replies back through FrameAssembler and DecodeFrame. Each read waits at most FailureTimeoutMs,
 * so a broken server fails a test instead of hanging it. Stop must return even while a server is
 * flooding a reader or holding or delaying a reply. StreamEnd tells whether a stream ended because
 * the peer closed or because stop was raised.
 */
#include "simulator/Codes.h"
#include "simulator/Endpoint.h"
#include "simulator/PtyServer.h"
#include "simulator/StreamServer.h"
#include "simulator/TcpServer.h"

#include "tools/SimTestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <span>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace zpt550sim;
using namespace simtest;
using namespace std::chrono_literals;

namespace {

// Generous: only a broken server ever waits this long.
constexpr int FailureTimeoutMs = 5000;

// Owns a file descriptor and closes it at scope exit; copying is deleted so the descriptor is
// closed once.
class Descriptor {
public:
    explicit Descriptor(int value) : fd(value) {}
    ~Descriptor() { CloseDescriptor(fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd; }

private:
    int fd;
};

void WriteFrame(int fd, const Bytes& frame)
{
    // One write must take the whole frame, and a short write fails the test.
    ASSERT_EQ(write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
}

// Reads until `count` frames are complete.
std::vector<Frame> ReadFrames(int fd, std::size_t count)
{
    // Bytes are pushed as they arrive, so a reply split over several reads, or several replies in
    // one read, still yield whole frames. A poll timeout or end of stream stops the loop, and the
    // count check then reports the shortfall.
    FrameAssembler assembler;
    std::vector<Bytes> raw;
    while (raw.size() < count) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, FailureTimeoutMs) != 1)
            break;
        std::uint8_t buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        assembler.Push(std::span(buffer, static_cast<std::size_t>(got)), raw);
    }
    std::vector<Frame> frames;
    for (const Bytes& bytes : raw)
        frames.push_back(DecodeFrame(bytes).frame);
    EXPECT_EQ(frames.size(), count);
    return frames;
}

int ConnectTo(std::uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    return fd;
}

// The frames of the editor's connect read-out on a serial or network link, in order.
std::vector<Bytes> ReadOut()
{
    // Five opening requests, 21 preset names, the group table, 26 image chunks and a keep-alive
    // make 54 frames.
    std::vector<Bytes> frames{Command(code::Connect), Command(code::Identity), Command(code::LockStatus),
                              Command(code::PresetFlags), Command(code::CurrentPreset)};
    for (std::uint8_t k = 0; k < 21; ++k)
        frames.push_back(Command(code::ReadPresetName, {k}));
    frames.push_back(Command(code::GroupTable, {0}));
    for (std::uint8_t k = 0; k < 26; ++k)
        frames.push_back(Command(code::ReadImage, {k}));
    frames.push_back(Command(code::KeepAlive));
    return frames;
}

} // namespace

TEST(SimPtyServer, SlaveIsARawPortAndAnswersEveryFrame)
{
    Device device;
    PtyServer server(device);
    // Start returns the path of the terminal's slave side, which the test opens as a serial port.
    const Descriptor port(open(server.Start().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    ASSERT_GE(port.get(), 0);
    termios settings{};
    ASSERT_EQ(tcgetattr(port.get(), &settings), 0);
    // The slave must be raw: no line editing, echo, signals, software flow control, CR/NL
    // translation or output processing, at 115200 baud.
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG), 0U);
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR), 0U);
    EXPECT_EQ(settings.c_oflag & OPOST, 0U);
    EXPECT_EQ(cfgetospeed(&settings), B115200);

    // Carriage return, XON and XOFF travel untouched.
    WriteFrame(port.get(), Command(code::ChannelName, {0, 0x0D, 0x11, 0x13, 'a', 'b', 'c', 'd', 'e'}));
    const std::vector<Frame> ack = ReadFrames(port.get(), 1);
    ASSERT_EQ(ack.size(), 1U);
    EXPECT_EQ(ack[0].code, code::Ack);
    const UnitImage image = device.Image();
    EXPECT_EQ(Bytes(image.begin() + layout::Input(0), image.begin() + layout::Input(0) + 8),
              (Bytes{0x0D, 0x11, 0x13, 'a', 'b', 'c', 'd', 'e'}));

    for (const Bytes& frame : ReadOut()) {
        WriteFrame(port.get(), frame);
        const std::vector<Frame> reply = ReadFrames(port.get(), 1);
        // frame[5] is the code byte, named if this request goes unanswered.
        ASSERT_EQ(reply.size(), 1U) << int(frame[5]);
        EXPECT_EQ(reply[0].senderId, 1);
    }
}

TEST(SimPtyServer, StopsWhileItsReaderIsNotReading)
{
    Device device;
    Faults flood;
    // A million copies of the Levels reply go to a reader that never reads, so the server cannot
    // finish writing before Stop.
    flood.floodCopies = 1000000;
    device.SetFaults(flood);
    PtyServer server(device);
    const Descriptor port(open(server.Start().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    WriteFrame(port.get(), Command(code::Levels));
    // Waits until the Device has the request, so Stop meets a server that is flooding rather than
    // idle.
    ASSERT_TRUE(device.WaitForReceivedFrames(1, std::chrono::milliseconds(FailureTimeoutMs)));
    server.Stop();
    // A second Stop on a stopped server returns without error.
    server.Stop();
}

TEST(SimPtyServer, StartsAgainAfterStop)
{
    Device device;
    PtyServer server(device);
    server.Start();
    // Starting a running server throws std::logic_error, yet after Stop it starts again and
    // answers.
    EXPECT_THROW(server.Start(), std::logic_error);
    server.Stop();
    const Descriptor port(open(server.Start().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    WriteFrame(port.get(), Command(code::Connect));
    EXPECT_EQ(ReadFrames(port.get(), 1).size(), 1U);
}

// Each mark stands behind the frames written before it, a later one behind later frames too.
TEST(SimPtyServer, HasReceivedEveryFrameWrittenBeforeItsMark)
{
    Device device;
    Faults silent;
    silent.silentFrom = 1;
    device.SetFaults(silent);
    PtyServer server(device);
    const Descriptor port(open(server.Start().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    const std::vector<Bytes> frames = ReadOut();
    const std::span<const Bytes> all(frames);
    std::vector<Bytes> expected;
    // The read-out is written in two halves with a wait after each. The second check therefore
    // covers both halves and the first mark as well.
    for (const std::span<const Bytes> part : {all.first(all.size() / 2), all.subspan(all.size() / 2)}) {
        for (const Bytes& frame : part) {
            WriteFrame(port.get(), frame);
            expected.push_back(frame);
        }
        // The wait puts a mark of its own through the port, and every frame written before it must
        // have reached the Device first.
        ASSERT_TRUE(server.WaitUntilAllReceived(std::chrono::milliseconds(FailureTimeoutMs)));
        const std::vector<ReceivedFrame> received = device.ReceivedFrames();
        ASSERT_FALSE(received.empty());
        EXPECT_FALSE(received.back().wellFormed) << "the mark comes last";
        // The mark becomes part of the history that the next half is checked against.
        expected.push_back(received.back().bytes);
        std::vector<Bytes> bytes;
        for (const ReceivedFrame& frame : received)
            bytes.push_back(frame.bytes);
        EXPECT_EQ(bytes, expected);
    }
}

TEST(SimTcpServer, AnswersOnLoopbackAndTakesTheNextClient)
{
    Device device;
    TcpServer server(device);
    // Start returns the listening port, which must be nonzero.
    const std::uint16_t port = server.Start();
    ASSERT_NE(port, 0);
    // Two clients in turn, each closed at the end of its pass, show that the server takes a new
    // client after one leaves.
    for (int client = 0; client < 2; ++client) {
        const Descriptor socket(ConnectTo(port));
        WriteFrame(socket.get(), Command(code::Identity));
        const std::vector<Frame> reply = ReadFrames(socket.get(), 1);
        ASSERT_EQ(reply.size(), 1U);
        EXPECT_EQ(reply[0].payload, Text("ZPT550 V010"));
    }
}

TEST(SimTcpServer, SplitWritesStillCarryWholeFrames)
{
    Device device;
    TcpServer server(device);
    WriteShaping shaping;
    // Each reply goes out as a first write of 4 bytes and the rest after a 1 ms pause, and the
    // reader must still assemble one whole frame.
    shaping.splitAt = 4;
    shaping.splitPause = 1ms;
    server.SetWriteShaping(shaping);
    const Descriptor socket(ConnectTo(server.Start()));
    WriteFrame(socket.get(), Command(code::Identity));
    const std::vector<Frame> reply = ReadFrames(socket.get(), 1);
    ASSERT_EQ(reply.size(), 1U);
    EXPECT_EQ(reply[0].payload, Text("ZPT550 V010"));
}

TEST(SimTcpServer, StopsWithAClientConnected)
{
    Device device;
    Faults flood;
    flood.floodCopies = 1000000;
    device.SetFaults(flood);
    TcpServer server(device);
    const Descriptor socket(ConnectTo(server.Start()));
    WriteFrame(socket.get(), Command(code::Levels));
    // Stop is called while the flood is under way for a connected client that never reads.
    ASSERT_TRUE(device.WaitForReceivedFrames(1, std::chrono::milliseconds(FailureTimeoutMs)));
    server.Stop();
}

// A client that ends its side and leaves with the flood unread: the server's writes meet a
// connection closed at both ends, which must end that client's stream and not the process.
TEST(SimTcpServer, AClientLeavingDuringAFloodEndsOnlyItsStream)
{
    Device device;
    Faults flood;
    flood.floodCopies = 1000000;
    device.SetFaults(flood);
    TcpServer server(device);
    const std::uint16_t port = server.Start();
    {
        const Descriptor leaving(ConnectTo(port));
        WriteFrame(leaving.get(), Command(code::Levels));
        // Waits until the flood starts arriving, then ends the client's writing side; leaving the
        // block closes it with the flood unread.
        pollfd flooding{leaving.get(), POLLIN, 0};
        ASSERT_EQ(poll(&flooding, 1, FailureTimeoutMs), 1);
        shutdown(leaving.get(), SHUT_WR);
    }
    // Clears the flood so that the next client gets a normal reply.
    device.SetFaults({});
    const Descriptor next(ConnectTo(port));
    WriteFrame(next.get(), Command(code::Identity));
    const std::vector<Frame> reply = ReadFrames(next.get(), 1);
    ASSERT_EQ(reply.size(), 1U);
    EXPECT_EQ(reply[0].payload, Text("ZPT550 V010"));
    // Two accepts show that the server went back to accepting after the first client's stream
    // ended.
    EXPECT_EQ(server.AcceptCount(), 2);
}

TEST(SimTcpServer, RefusesAddressesOffLoopback)
{
    Device device;
    for (const char* address : {"203.0.113.5", "0.0.0.0", "::1", "localhost", ""})
        EXPECT_THROW(TcpServer(device, address), std::invalid_argument) << address;
    EXPECT_NO_THROW(TcpServer(device, "127.0.0.2"));
}

TEST(SimEndpoint, AcceptsLoopbackEndpointsOnly)
{
    struct Case {
        const char* text;
        bool accepted;
        const char* address;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"127.0.0.1:9761", true, "127.0.0.1", 9761},
        {"localhost:0", true, "127.0.0.1", 0},
        {"127.5.6.7:65535", true, "127.5.6.7", 65535},
        {"203.0.113.5:9761", false, "", 0},
        {"0.0.0.0:9761", false, "", 0},
        {"[::1]:9761", false, "", 0},
        {"127.0.0.1", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:97x", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<Endpoint> endpoint = ParseTcpEndpoint(c.text, error);
        ASSERT_EQ(endpoint.has_value(), c.accepted) << c.text;
        if (endpoint) {
            EXPECT_EQ(endpoint->address, c.address);
            EXPECT_EQ(endpoint->port, c.port);
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

// Record-keeping sockets show each write on its own, so the shaping is seen without timing.
class SimStreamShaping : public ::testing::Test {
protected:
    void Serve(const WriteShaping& shaping)
    {
        // SOCK_SEQPACKET keeps each write as its own record, so the reader sees the server's write
        // boundaries exactly.
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair), 0);
        // ServeStream runs on pair[1] in the worker until the peer closes or stop is raised,
        // taking the fixed shaping through a callback. Its result is stored in end.
        worker = std::thread([this, shaping] { end = ServeStream(pair[1], device, stop, [shaping] { return shaping; }); });
    }

    // Each write the server made, in order.
    std::vector<Bytes> Writes(std::size_t count)
    {
        std::vector<Bytes> writes;
        while (writes.size() < count) {
            pollfd wait{pair[0], POLLIN, 0};
            if (poll(&wait, 1, FailureTimeoutMs) != 1)
                break;
            // Each read returns one whole record, which is then cut to its real size.
            Bytes record(512);
            const ssize_t got = read(pair[0], record.data(), record.size());
            if (got <= 0)
                break;
            record.resize(static_cast<std::size_t>(got));
            writes.push_back(record);
        }
        return writes;
    }

    void TearDown() override
    {
        // Raising stop before joining ends a worker that is still serving, and the descriptors are
        // closed only after it has finished.
        stop.Raise();
        if (worker.joinable())
            worker.join();
        CloseDescriptor(pair[0]);
        CloseDescriptor(pair[1]);
    }

    Device device;
    StopSignal stop;
    int pair[2] = {-1, -1};
    std::thread worker;
    StreamEnd end = StreamEnd::Closed;
};

TEST_F(SimStreamShaping, WritesEachReplyWholeByDefault)
{
    Faults duplicate;
    // The reply to the first frame is sent twice, which gives two replies to write.
    duplicate.duplicateReplyTo = 1;
    device.SetFaults(duplicate);
    Serve({});
    WriteFrame(pair[0], Command(code::KeepAlive));
    const Bytes ack = EncodeReply(1, code::Ack, Bytes{code::KeepAlive});
    // Without shaping, each reply is a write of its own.
    EXPECT_EQ(Writes(2), (std::vector<Bytes>{ack, ack}));
}

TEST_F(SimStreamShaping, SplitsAndMergesWrites)
{
    Faults duplicate;
    duplicate.duplicateReplyTo = 1;
    device.SetFaults(duplicate);
    WriteShaping shaping;
    shaping.splitAt = 3;
    shaping.splitPause = 0ms;
    shaping.mergeReplies = true;
    Serve(shaping);
    WriteFrame(pair[0], Command(code::KeepAlive));
    const Bytes ack = EncodeReply(1, code::Ack, Bytes{code::KeepAlive});
    const Bytes both = Concat(ack, ack);
    // Merged, the two 10-byte acks form one 20-byte buffer, and splitting at 3 gives a 3-byte
    // write and a 17-byte write.
    EXPECT_EQ(Writes(2), (std::vector<Bytes>{Bytes(both.begin(), both.begin() + 3), Bytes(both.begin() + 3, both.end())}));
}

TEST_F(SimStreamShaping, MergingWithNothingToAnswerWritesNothingAndServesOn)
{
    WriteShaping shaping;
    shaping.mergeReplies = true;
    Serve(shaping);
    // The reset frame gets no reply, and merging must not write an empty buffer; the keep-alive
    // after it is answered as usual.
    WriteFrame(pair[0], Command(code::McuReset));
    WriteFrame(pair[0], Command(code::KeepAlive));
    EXPECT_EQ(Writes(1), std::vector<Bytes>{EncodeReply(1, code::Ack, Bytes{code::KeepAlive})});
    EXPECT_EQ(device.RestartCount(), 1);
}

TEST_F(SimStreamShaping, EndsWhenThePeerCloses)
{
    Serve({});
    // Closing the peer's end makes ServeStream return Closed.
    CloseDescriptor(pair[0]);
    worker.join();
    EXPECT_EQ(end, StreamEnd::Closed);
}

// The first frame's reply held back, once the server has that frame.
class SimStreamHolding : public SimStreamShaping {
protected:
    void SetUp() override
    {
        Faults hold;
        // holdReplyTo {1} keeps back the reply to the first frame. SetUp waits until that frame
        // has reached the Device, so each test starts with a reply held.
        hold.holdReplyTo = {1};
        device.SetFaults(hold);
        Serve({});
        WriteFrame(pair[0], Command(code::KeepAlive));
        ASSERT_TRUE(device.WaitForReceivedFrames(1, std::chrono::milliseconds(FailureTimeoutMs)));
    }
};

// The next frame may be the editor's resend: the held reply goes before that frame's own.
TEST_F(SimStreamHolding, AHeldReplyGoesOnceTheNextFrameHasComeIn)
{
    WriteFrame(pair[0], Command(code::KeepAlive));
    const Bytes ack = EncodeReply(1, code::Ack, Bytes{code::KeepAlive});
    // The held ack goes out once the second frame is in, ahead of that frame's own ack, so two
    // acks arrive.
    EXPECT_EQ(Writes(2), (std::vector<Bytes>{ack, ack}));
}

TEST_F(SimStreamHolding, EndsOnStopDuringAHeldReplyWithoutWritingIt)
{
    stop.Raise();
    worker.join();
    EXPECT_EQ(end, StreamEnd::Stopped);
    std::uint8_t byte = 0;
    // A non-blocking receive finds nothing, because the held reply is not written when stop ends
    // the stream.
    EXPECT_LT(recv(pair[0], &byte, 1, MSG_DONTWAIT), 0) << "nothing was written";
}

TEST_F(SimStreamShaping, EndsOnStopDuringADelayedReply)
{
    Faults delay;
    delay.delayReplyTo = 1;
    // With an hour's delay the test can only end if stop cuts the wait short.
    delay.replyDelay = std::chrono::hours(1);
    device.SetFaults(delay);
    Serve({});
    WriteFrame(pair[0], Command(code::KeepAlive));
    ASSERT_TRUE(device.WaitForReceivedFrames(1, std::chrono::milliseconds(FailureTimeoutMs)));
    stop.Raise();
    worker.join();
    EXPECT_EQ(end, StreamEnd::Stopped);
}
