/*
 * Lists the system's HID devices through hidapi, opens each one on its hidraw node with a report
 * layout read from the kernel's report descriptor, and reports changes to the device list. The
 * constructor initialises hidapi and connects the /dev watcher to a single-shot settle timer,
 * whose timeout calls the handler that WatchDeviceList stored. Every directory change restarts
 * that timer, so a burst of changes yields one call 300 ms after the last. Open hands the
 * descriptor to a HidrawDevice, whose destructor closes it.
 */
#include "platform/core/HidrawBackend.h"

#include "platform/core/HidReportDescriptor.h"
#include "platform/core/HidrawDevice.h"

#include <hidapi.h>

#include <QSet>

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int SettleMs = 300;

std::optional<HidReportLayout> ReadLayout(int fd)
{
    int size = 0;
    // A negative size, or one larger than the kernel's descriptor buffer of
    // HID_MAX_DESCRIPTOR_SIZE bytes, is rejected before the second ioctl reads into that buffer.
    if (ioctl(fd, HIDIOCGRDESCSIZE, &size) < 0 || size < 0 || size > HID_MAX_DESCRIPTOR_SIZE)
        return std::nullopt;
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<std::uint32_t>(size);
    if (ioctl(fd, HIDIOCGRDESC, &descriptor) < 0)
        return std::nullopt;
    return ReadReportLayout(std::span(descriptor.value, descriptor.size));
}

} // namespace

HidrawBackend::HidrawBackend()
{
    hid_init();
    settle.setSingleShot(true);
    settle.setInterval(SettleMs);
    QObject::connect(&settle, &QTimer::timeout, [this] {
        if (onChanged)
            onChanged();
    });
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [this] { settle.start(); });
}

HidrawBackend::~HidrawBackend()
{
    hid_exit();
}

std::vector<HidDeviceInfo> HidrawBackend::Enumerate()
{
    std::vector<HidDeviceInfo> devices;
    QSet<QString> seen;
    // Vendor and product ids of 0 ask hidapi for every device.
    hid_device_info* all = hid_enumerate(0, 0);
    // hidapi lists a device once per top-level collection; the node is what counts.
    for (const hid_device_info* info = all; info != nullptr; info = info->next) {
        const QString path = QString::fromLocal8Bit(info->path);
        if (seen.contains(path))
            continue;
        seen.insert(path);
        devices.push_back({path, info->vendor_id, info->product_id});
    }
    hid_free_enumeration(all);
    return devices;
}

std::unique_ptr<HidDevice> HidrawBackend::Open(const QString& path, HidDevice::Handlers handlers)
{
    const int fd = open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    const std::optional<HidReportLayout> layout = ReadLayout(fd);
    if (!layout) {
        close(fd);
        return nullptr;
    }
    auto device = std::make_unique<HidrawDevice>(fd, path, layout->outputReportLength, layout->numberedReports,
                                                 std::move(handlers));
    // On failure the device is freed on return, and its destructor closes fd.
    if (!device->Start())
        return nullptr;
    return device;
}

void HidrawBackend::WatchDeviceList(std::function<void()> changed)
{
    onChanged = std::move(changed);
    if (!watcher.directories().contains(QStringLiteral("/dev")))
        watcher.addPath(QStringLiteral("/dev"));
}
