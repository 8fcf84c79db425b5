/*
 * Drives HidrawDevice over sockets in place of a hidraw node. A fixture opens the device on one
 * end of a packet socket pair and plays the device at the other end. A UDP pair on loopback makes
 * one read fail while the node's path still exists. Handlers run from the event loop that WaitFor
 * and Spin turn, so each check waits until the callbacks have pushed into reports or errors. The
 * device owns the descriptor it is given.
 */
#include "platform/core/HidrawDevice.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A device node stand-in: a packet socket pair keeps each report whole, as hidraw does.
class HidrawDeviceOnSocket : public ::testing::Test {
protected:
    void TearDown() override { CloseDevice(); }

    // Starts from scratch, so one test may call it several times. 65 is the output report length
    // the device hands back, and numberedReports decides whether the first byte of each read is
    // split off as the report ID.
    void Open(bool numberedReports)
    {
        CloseDevice();
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
        device = std::make_unique<HidrawDevice>(
            ends[0], QStringLiteral("/dev/zpt550-test-hidraw"), 65, numberedReports,
            HidDevice::Handlers{[this](std::uint8_t id, const Bytes& data) { reports.push_back({id, data}); },
                                [this](const HidReadError& error) { errors.push_back(error); }});
        ASSERT_TRUE(device->Start());
    }
    void CloseDevice()
    {
        // ends[0] belongs to the device and is closed with it; only ends[1] is closed here.
        device.reset();
        if (ends[1] >= 0)
            close(ends[1]);
        ends[1] = -1;
    }
    void DeviceSends(const Bytes& report)
    {
        ASSERT_EQ(write(ends[1], report.data(), report.size()), static_cast<ssize_t>(report.size()));
    }

    int ends[2] = {-1, -1};
    std::unique_ptr<HidrawDevice> device;
    std::vector<std::pair<std::uint8_t, Bytes>> reports;
    std::vector<HidReadError> errors;
};

TEST_F(HidrawDeviceOnSocket, InputReportsArriveOnTheOpeningThreadWithTheirReportId)
{
    // Numbered reports lose their first byte to the ID, so 02 10 02 arrives as ID 2 with 10 02.
    // Unnumbered ones arrive whole under ID 0.
    for (const bool numbered : {false, true}) {
        reports.clear();
        Open(numbered);
        DeviceSends({0x02, 0x10, 0x02});
        DeviceSends({0x03, 0x55});
        ASSERT_TRUE(WaitFor([&] { return reports.size() == 2; }));
        if (numbered) {
            EXPECT_EQ(reports[0], (std::pair<std::uint8_t, Bytes>{0x02, {0x10, 0x02}}));
            EXPECT_EQ(reports[1], (std::pair<std::uint8_t, Bytes>{0x03, {0x55}}));
        } else {
            EXPECT_EQ(reports[0], (std::pair<std::uint8_t, Bytes>{0x00, {0x02, 0x10, 0x02}}));
        }
    }
}

TEST_F(HidrawDeviceOnSocket, WritesOneReportWhole)
{
    Open(false);
    const Bytes report = {0x00, 0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13};
    EXPECT_TRUE(device->WriteReport(report));
    // A packet socket returns one report per read, so the 64-byte buffer shrinks to the ten bytes
    // written.
    Bytes received(64);
    received.resize(static_cast<std::size_t>(read(ends[1], received.data(), received.size())));
    EXPECT_EQ(received, report);
    EXPECT_EQ(device->OutputReportLength(), 65);
}

TEST_F(HidrawDeviceOnSocket, AHangUpEndsReadingAsADeviceGoneOnce)
{
    Open(false);
    close(ends[1]);
    ends[1] = -1;
    ASSERT_TRUE(WaitFor([&] { return !errors.empty(); }));
    // Spinning after the first error confirms that the hang-up is reported only once.
    Spin(20);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].deviceGone);
    EXPECT_FALSE(device->WriteReport(Bytes{0x00, 0x01}));
}

// A datagram socket on loopback that only talks to one peer port can fail a read and then
// read again: a datagram it sends while that port is closed leaves a refusal waiting for
// its next read, as a device node that is still there can fail one read.
class LoopbackDatagrams {
public:
    // Both sockets bind to free loopback ports and connect to each other, so each one exchanges
    // datagrams only with the other.
    LoopbackDatagrams() : node(Bound(0)), peer(Bound(0))
    {
        nodeAddress = AddressOf(node);
        peerAddress = AddressOf(peer);
        Connect(node, peerAddress);
        Connect(peer, nodeAddress);
    }
    ~LoopbackDatagrams() { close(peer); }

    // The device takes this descriptor and closes it.
    int Node() const { return node; }
    // With the peer's port closed, the byte the node sends draws a port-unreachable reply. The
    // connected node reports this as a refused read on its next receive.
    void RefuseNextRead()
    {
        close(peer);
        const std::uint8_t byte = 0;
        ASSERT_EQ(write(node, &byte, 1), 1);
    }
    void PeerSends(const Bytes& report)
    {
        // Rebinds the port number the closed peer had, so the node, still connected to that
        // address, accepts the datagram.
        peer = Bound(ntohs(peerAddress.sin_port));
        Connect(peer, nodeAddress);
        ASSERT_EQ(write(peer, report.data(), report.size()), static_cast<ssize_t>(report.size()));
    }

private:
    static int Bound(std::uint16_t port)
    {
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return fd;
    }
    static sockaddr_in AddressOf(int fd)
    {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
        return address;
    }
    static void Connect(int fd, const sockaddr_in& to)
    {
        EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    }

    int node;
    int peer;
    sockaddr_in nodeAddress{};
    sockaddr_in peerAddress{};
};

TEST(HidrawDeviceReading, OnlyARemovalEndsReading)
{
    LoopbackDatagrams sockets;
    std::vector<HidReadError> errors;
    std::vector<Bytes> reports;
    // The node's path exists: the device is still there.
    HidrawDevice device(sockets.Node(), QStringLiteral("/dev/null"), 65, false,
                        {[&](std::uint8_t, const Bytes& data) { reports.push_back(data); },
                         [&](const HidReadError& error) { errors.push_back(error); }});
    ASSERT_TRUE(device.Start());

    // /dev/null exists, so the failed read is not taken as a removal. The error carries deviceGone
    // false, and reading goes on to deliver the next datagram with no second error.
    sockets.RefuseNextRead();
    ASSERT_TRUE(WaitFor([&] { return !errors.empty(); }));
    EXPECT_FALSE(errors[0].deviceGone);
    sockets.PeerSends({0x10, 0x02});
    ASSERT_TRUE(WaitFor([&] { return !reports.empty(); }));
    EXPECT_EQ(reports[0], (Bytes{0x10, 0x02}));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(HidrawDeviceOnSocket, FreeingTheDeviceWithReportsOnTheWayEndsItsReaderCleanly)
{
    Open(false);
    for (std::uint8_t i = 0; i < 50; ++i)
        DeviceSends({i});
    // Reports still queued when the device is freed must neither reach the handlers afterwards nor
    // show up as errors.
    device.reset();
    const std::size_t arrived = reports.size();
    Spin(20);
    EXPECT_EQ(reports.size(), arrived) << "nothing arrives from a freed device";
    EXPECT_TRUE(errors.empty());
}

} // namespace
