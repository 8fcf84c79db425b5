/*
 * Opens a serial device in raw, non-blocking mode, holds it exclusively, and applies the baud
 * rate, character size, parity and stop bits from SerialSettings. Open checks the path, opens the
 * device, checks that it is a terminal, locks it, runs Configure and flushes both directions. Any
 * failure goes through Refuse, which records the reason and closes the descriptor, so a failed
 * Open leaves the port closed with ErrorText set. Reading and writing go to the DescriptorIo
 * helpers on the held descriptor.
 */
#include "platform/core/SerialPort.h"

#include "platform/core/DescriptorIo.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct BaudRate {
    int rate;
    speed_t speed;
};

// Only these standard rates are accepted. ReadBaudRate maps back through the same table, so any
// other driver speed reads as none.
constexpr std::array<BaudRate, 9> BaudRates = {{
    {1200, B1200}, {1800, B1800}, {2400, B2400}, {4800, B4800}, {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
}};

std::optional<speed_t> SpeedOf(int rate)
{
    for (const BaudRate& entry : BaudRates) {
        if (entry.rate == rate)
            return entry.speed;
    }
    return std::nullopt;
}

std::optional<tcflag_t> CharacterSizeOf(int byteSize)
{
    switch (byteSize) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return std::nullopt;
    }
}

tcflag_t ParityFlags(SerialParity parity)
{
    switch (parity) {
    case SerialParity::None: return 0;
    case SerialParity::Odd: return PARENB | PARODD;
    case SerialParity::Even: return PARENB;
    case SerialParity::Mark: return PARENB | CMSPAR | PARODD;
    case SerialParity::Space: return PARENB | CMSPAR;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

QString SystemError()
{
    return qt_error_string(errno);
}

} // namespace

SerialPort::~SerialPort()
{
    Close();
}

bool SerialPort::Open(const QString& path, const SerialSettings& settings)
{
    // Reopening first releases any port already held, so one object never holds two descriptors.
    Close();
    errorText.clear();
    if (path.isEmpty())
        return Refuse(QStringLiteral("no port given"));
    fd = open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Refuse(SystemError());
    if (!isatty(fd))
        return Refuse(QStringLiteral("not a serial port"));
    // TIOCEXCL keeps other users out, but not root; the lock covers every process that asks.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0)
        return Refuse(errno == EWOULDBLOCK ? QStringLiteral("port in use") : SystemError());
    if (!Configure(settings))
        return false;
    tcflush(fd, TCIOFLUSH);
    return true;
}

bool SerialPort::Configure(const SerialSettings& settings)
{
    const std::optional<speed_t> speed = SpeedOf(settings.baudRate);
    if (!speed)
        return Refuse(QStringLiteral("unsupported baud rate %1").arg(settings.baudRate));
    const std::optional<tcflag_t> characterSize = CharacterSizeOf(settings.byteSize);
    if (!characterSize)
        return Refuse(QStringLiteral("unsupported byte size %1").arg(settings.byteSize));

    termios mode{};
    if (tcgetattr(fd, &mode) != 0)
        return Refuse(SystemError());
    // cfmakeraw clears echo, canonical mode and CR/LF translation. The lines below also clear
    // software and hardware flow control and any earlier size, parity and stop bits before setting
    // the new ones.
    cfmakeraw(&mode);
    mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem control lines, and CREAD enables the receiver.
    mode.c_cflag |= *characterSize | ParityFlags(settings.parity) | CLOCAL | CREAD;
    if (settings.stopBits == SerialStopBits::Two)
        mode.c_cflag |= CSTOPB;
    // VMIN 1 with VTIME 0 means a read waits for at least one byte with no timer, although
    // O_NONBLOCK still makes a read with nothing waiting return at once.
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    if (cfsetispeed(&mode, *speed) != 0 || cfsetospeed(&mode, *speed) != 0 || tcsetattr(fd, TCSANOW, &mode) != 0)
        return Refuse(SystemError());
    return true;
}

bool SerialPort::Refuse(const QString& reason)
{
    errorText = reason;
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
    return false;
}

void SerialPort::Close()
{
    if (fd < 0)
        return;
    // What was written still goes out (the last command before a close, such as the restart
    // after a download, must reach the processor); only what nobody will read is dropped.
    tcflush(fd, TCIFLUSH);
    // Releases the exclusive mode set in Open; the flock goes away with the descriptor's close.
    ioctl(fd, TIOCNXCL);
    close(fd);
    fd = -1;
}

std::optional<int> SerialPort::ReadBaudRate() const
{
    termios mode{};
    if (fd < 0 || tcgetattr(fd, &mode) != 0)
        return std::nullopt;
    const speed_t speed = cfgetospeed(&mode);
    for (const BaudRate& entry : BaudRates) {
        if (entry.speed == speed)
            return entry.rate;
    }
    return std::nullopt;
}

SerialPort::ReadResult SerialPort::ReadAvailable(std::vector<std::uint8_t>& into)
{
    return ReadWaiting(fd, into) ? ReadResult::Open : ReadResult::HungUp;
}

SerialPort::WriteResult SerialPort::Write(std::span<const std::uint8_t> bytes, int abortFd)
{
    return WriteWhole(fd, bytes, {.abortFd = abortFd});
}
