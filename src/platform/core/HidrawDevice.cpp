#include "platform/core/HidrawDevice.h"

#include "platform/core/QueuedCall.h"

#include <array>
#include <cerrno>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace {

// The kernel's largest HID report.
constexpr std::size_t MaxReportBytes = 4096;
// After a read error the reader waits this long before it reads again, so that an error
// that repeats cannot spin it.
constexpr int ErrorPauseMs = 100;

QString SystemMessage(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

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
        const int error = errno;
        return error == EINTR || ReadOnAfter({SystemMessage(error), false});
    }
    if (waits[0].revents != 0)
        return false;
    // hidraw hangs up once the device is disconnected; an error alone is for read() to tell.
    if ((waits[1].revents & (POLLHUP | POLLNVAL)) != 0) {
        PostError({QStringLiteral("%1: device disconnected").arg(path), true});
        return false;
    }
    std::vector<std::uint8_t> buffer(MaxReportBytes);
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count < 0) {
        const int error = errno;
        if (error == EINTR || error == EAGAIN)
            return true;
        // hidraw fails reads with EIO once the device is gone.
        const bool gone = error == ENODEV || error == EIO || access(path.toLocal8Bit().constData(), F_OK) != 0;
        if (gone) {
            PostError({SystemMessage(error), true});
            return false;
        }
        return ReadOnAfter({SystemMessage(error), false});
    }
    buffer.resize(static_cast<std::size_t>(count));
    std::uint8_t reportId = 0;
    if (numberedReports && !buffer.empty()) {
        reportId = buffer.front();
        buffer.erase(buffer.begin());
    }
    PostQueuedCall(context, [this, reportId, data = std::move(buffer)] {
        // The handler may free this device; it runs from a copy.
        const auto report = handlers.report;
        report(reportId, data);
    });
    return true;
}

bool HidrawDevice::ReadOnAfter(HidReadError error)
{
    PostError(std::move(error));
    pollfd wait{stop.Fd(), POLLIN, 0};
    return poll(&wait, 1, ErrorPauseMs) == 0;
}

void HidrawDevice::PostError(HidReadError error)
{
    PostQueuedCall(context, [this, error = std::move(error)] {
        const auto readError = handlers.readError;
        readError(error);
    });
}
