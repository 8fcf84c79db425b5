/*
 * Opens a SerialPort on the slave side of a pseudo-terminal pair and plays the far end through the
 * master. The tests check raw mode, line settings, exclusive opening, purging at open, draining at
 * close, hang-up reporting and abortable writes. Empty settings ({}) give 115200 baud. Every wait
 * is bounded by a 5 s poll, so a missing byte fails a check rather than hanging the run.
 */
#include "platform/core/SerialPort.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <array>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A pty pair: the port under test opens the slave by its path, the test plays the far end.
class PtyPair {
public:
    PtyPair()
    {
        std::array<char, 128> name{};
        // If openpty fails, path stays empty, and each test's Open on it then fails.
        if (openpty(&master, &slave, name.data(), nullptr, nullptr) == 0)
            path = QString::fromLocal8Bit(name.data());
    }
    ~PtyPair()
    {
        close(master);
        close(slave);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    void Write(const std::vector<std::uint8_t>& bytes) const
    {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    std::vector<std::uint8_t> Read(std::size_t count) const
    {
        std::vector<std::uint8_t> bytes;
        // Asks for at most the bytes still missing, up to 256 per call. Five seconds of silence or
        // an end-of-file stops early and returns what came.
        while (bytes.size() < count) {
            pollfd wait{master, POLLIN, 0};
            if (poll(&wait, 1, 5000) != 1)
                break;
            std::array<std::uint8_t, 256> chunk{};
            const ssize_t got = read(master, chunk.data(), std::min(chunk.size(), count - bytes.size()));
            if (got <= 0)
                break;
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
        }
        return bytes;
    }

    int master = -1;
    int slave = -1;
    QString path;
};

// Reads what the port has, waiting for the first byte.
std::vector<std::uint8_t> ReadFromPort(SerialPort& port, std::size_t count)
{
    std::vector<std::uint8_t> bytes;
    // ReadAvailable is handed the same vector on every pass, and the loop counts on it adding to
    // that vector. The loop ends early on five seconds of silence or on any result other than
    // Open.
    while (bytes.size() < count) {
        pollfd wait{port.Fd(), POLLIN, 0};
        if (poll(&wait, 1, 5000) != 1 || port.ReadAvailable(bytes) != SerialPort::ReadResult::Open)
            break;
    }
    return bytes;
}

TEST(SerialPort, OpensRawSoEveryByteValuePassesUnchanged)
{
    PtyPair pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path, {})) << port.ErrorText().toStdString();

    termios mode{};
    ASSERT_EQ(tcgetattr(port.Fd(), &mode), 0);
    // Raw mode means no echo, line editing or signal characters, no software flow control or CR/LF
    // translation, and no output processing. It also means 8 data bits with no parity, one stop
    // bit and no hardware flow control.
    EXPECT_EQ(mode.c_lflag & (ECHO | ICANON | ISIG | IEXTEN), 0u);
    EXPECT_EQ(mode.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(mode.c_oflag & OPOST, 0u);
    EXPECT_EQ(mode.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), static_cast<tcflag_t>(CS8));
    EXPECT_EQ(port.ReadBaudRate(), 115200);

    // CR, LF, XON, XOFF, DEL, interrupt and end-of-file characters.
    const std::vector<std::uint8_t> awkward = {0x0D, 0x0A, 0x11, 0x13, 0x7F, 0x03, 0x04, 0x00, 0xFF, 0x10};
    pty.Write(awkward);
    EXPECT_EQ(ReadFromPort(port, awkward.size()), awkward);
    ASSERT_EQ(port.Write(awkward, -1), SerialPort::WriteResult::Written);
    EXPECT_EQ(pty.Read(awkward.size()), awkward);
}

TEST(SerialPort, PurgesWhatWaitedBeforeOpen)
{
    PtyPair pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path, {}));
    port.Close();
    // These bytes arrive while the port is closed. The reopened port must drop them, so the first
    // byte read is 0x77.
    pty.Write({0x55, 0x66});
    ASSERT_TRUE(port.Open(pty.path, {}));
    pty.Write({0x77});
    EXPECT_EQ(ReadFromPort(port, 1), std::vector<std::uint8_t>{0x77});
}

TEST(SerialPort, WhatWasWrittenBeforeACloseStillGoesOut)
{
    PtyPair pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path, {}));
    const std::vector<std::uint8_t> lastCommand = {0x10, 0x02, 0x01, 0x00, 0x10, 0x03};
    ASSERT_EQ(port.Write(lastCommand, -1), SerialPort::WriteResult::Written);
    // Close must let queued output drain, so the far end still receives the whole frame
    // afterwards.
    port.Close();
    EXPECT_EQ(pty.Read(lastCommand.size()), lastCommand);
}

TEST(SerialPort, IsHeldExclusivelyUntilClosed)
{
    PtyPair pty;
    SerialPort first;
    SerialPort second;
    ASSERT_TRUE(first.Open(pty.path, {}));
    // The second Open fails while the first port holds the line, and it must explain why in
    // ErrorText.
    EXPECT_FALSE(second.Open(pty.path, {}));
    EXPECT_FALSE(second.ErrorText().isEmpty());
    first.Close();
    EXPECT_TRUE(second.Open(pty.path, {}));
}

TEST(SerialPort, RefusesWhatIsNoUsablePort)
{
    PtyPair pty;
    QTemporaryFile plainFile;
    ASSERT_TRUE(plainFile.open());
    struct Case {
        QString path;
        SerialSettings settings;
    };
    // Every case must fail: no path, a missing node, a regular file, a device that is no terminal,
    // a rate of 14400 baud, and nine data bits.
    const std::vector<Case> cases = {
        {QString(), {}},
        {QStringLiteral("/dev/zpt550-no-such-port"), {}},
        {plainFile.fileName(), {}},
        {QStringLiteral("/dev/null"), {}},
        {pty.path, {14400, 8, SerialParity::None, SerialStopBits::One}},
        {pty.path, {115200, 9, SerialParity::None, SerialStopBits::One}},
    };
    for (const Case& c : cases) {
        SerialPort port;
        EXPECT_FALSE(port.Open(c.path, c.settings)) << c.path.toStdString();
        EXPECT_FALSE(port.IsOpen());
        EXPECT_FALSE(port.ErrorText().isEmpty());
    }
}

TEST(SerialPort, TakesTheLineSettingsAsked)
{
    PtyPair pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path, {9600, 7, SerialParity::Even, SerialStopBits::Two}));
    termios mode{};
    ASSERT_EQ(tcgetattr(port.Fd(), &mode), 0);
    // A pty keeps eight bits without parity whatever it is told; rate and stop bits stick.
    EXPECT_NE(mode.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(port.ReadBaudRate(), 9600);
}

TEST(SerialPort, ReportsAHangUpAfterTheBytesBeforeIt)
{
    PtyPair pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path, {}));
    pty.Write({0x42});
    ASSERT_EQ(ReadFromPort(port, 1), std::vector<std::uint8_t>{0x42});
    // Closing the master hangs up the line. The byte sent before it was already read, so the next
    // read reports HungUp.
    close(pty.master);
    pty.master = -1;
    std::vector<std::uint8_t> rest;
    pollfd wait{port.Fd(), POLLIN, 0};
    ASSERT_EQ(poll(&wait, 1, 5000), 1);
    EXPECT_EQ(port.ReadAvailable(rest), SerialPort::ReadResult::HungUp);
}

TEST(SerialPort, AbandonsAWriteThatWaitsForRoomWhenAborted)
{
    PtyPair pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path, {}));
    int abort[2];
    ASSERT_EQ(pipe(abort), 0);
    // The abort pipe is readable from the start. Once the megabyte fills the pty buffer, the write
    // gives up with Aborted instead of waiting for room.
    ASSERT_EQ(write(abort[1], "x", 1), 1);
    // Nobody reads the far end, so the driver's buffer fills and the write must wait.
    const std::vector<std::uint8_t> large(1 << 20, 0x5A);
    EXPECT_EQ(port.Write(large, abort[0]), SerialPort::WriteResult::Aborted);
    close(abort[0]);
    close(abort[1]);
}

} // namespace
