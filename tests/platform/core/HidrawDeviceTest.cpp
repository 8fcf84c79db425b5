#include "platform/core/HidrawDevice.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A device node stand-in: a packet socket pair keeps each report whole, as hidraw does.
class HidrawDeviceOnSocket : public ::testing::Test {
protected:
    void TearDown() override { CloseDevice(); }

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
    Spin(20);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].deviceGone);
    EXPECT_FALSE(device->WriteReport(Bytes{0x00, 0x01}));
}

TEST_F(HidrawDeviceOnSocket, FreeingTheDeviceWithReportsOnTheWayEndsItsReaderCleanly)
{
    Open(false);
    for (std::uint8_t i = 0; i < 50; ++i)
        DeviceSends({i});
    device.reset();
    const std::size_t arrived = reports.size();
    Spin(20);
    EXPECT_EQ(reports.size(), arrived) << "nothing arrives from a freed device";
    EXPECT_TRUE(errors.empty());
}

} // namespace
