#include "platform/core/HidrawDevice.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace {

// The kernel's largest HID report.
constexpr std::size_t MaxReportBytes = 4096;

} // namespace

HidrawDevice::HidrawDevice(int fd, QString path, int outputReportLength, bool numberedReports, Handlers handlers)
    : fd(fd),
      path(std::move(path)),
      outputReportLength(outputReportLength),
      numberedReports(numberedReports),
      handlers(std::move(handlers))
{
}

HidrawDevice::~HidrawDevice()
{
    if (reader.joinable()) {
        stop.Signal();
        reader.join();
    }
    close(fd);
}

bool HidrawDevice::Start()
{
    if (!stop.IsValid())
        return false;
    try {
        reader = std::thread(&HidrawDevice::Read, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool HidrawDevice::WriteReport(std::span<const std::uint8_t> report)
{
    for (;;) {
        const ssize_t written = write(fd, report.data(), report.size());
        if (written >= 0)
            return static_cast<std::size_t>(written) == report.size();
        if (errno != EINTR)
            return false;
    }
}

void HidrawDevice::Read()
{
    while (ReadOneReport()) {
    }
}

bool HidrawDevice::ReadOneReport()
{
    std::array<pollfd, 2> waits = {{{stop.Fd(), POLLIN, 0}, {fd, POLLIN, 0}}};
    if (poll(waits.data(), waits.size(), -1) < 0) {
        if (errno == EINTR)
            return true;
        PostError({QString::fromLocal8Bit(std::strerror(errno)), false});
        return false;
    }
    if (waits[0].revents != 0)
        return false;
    // hidraw reports a hang-up once the device is disconnected.
    if ((waits[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        PostError({QStringLiteral("%1: device disconnected").arg(path), true});
        return false;
    }
    std::vector<std::uint8_t> buffer(MaxReportBytes);
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count < 0) {
        if (errno == EINTR || errno == EAGAIN)
            return true;
        const bool gone = errno == ENODEV || errno == EIO || access(path.toLocal8Bit().constData(), F_OK) != 0;
        PostError({QString::fromLocal8Bit(std::strerror(errno)), gone});
        return false;
    }
    buffer.resize(static_cast<std::size_t>(count));
    std::uint8_t reportId = 0;
    if (numberedReports && !buffer.empty()) {
        reportId = buffer.front();
        buffer.erase(buffer.begin());
    }
    QMetaObject::invokeMethod(
        &context, [this, reportId, data = std::move(buffer)] { handlers.report(reportId, data); },
        Qt::QueuedConnection);
    return true;
}

void HidrawDevice::PostError(HidReadError error)
{
    QMetaObject::invokeMethod(
        &context, [this, error = std::move(error)] { handlers.readError(error); }, Qt::QueuedConnection);
}
