#pragma once

#include "platform/core/HidBackend.h"
#include "platform/core/WakeEvent.h"

#include <QObject>

#include <thread>

// A device opened on its hidraw node: a reader thread waits for input reports and posts
// each one to the opening thread. Only the device's removal ends reading: after any other
// read error the reader goes on. WriteReport blocks until the device takes the report.
class HidrawDevice : public HidDevice {
public:
    // Takes the open descriptor of the node at `path`.
    HidrawDevice(int fd, QString path, int outputReportLength, bool numberedReports, Handlers handlers);
    ~HidrawDevice() override;

    // Starts the reader; false when no thread could be made.
    bool Start();

    HidrawDevice(const HidrawDevice&) = delete;
    HidrawDevice& operator=(const HidrawDevice&) = delete;

    int OutputReportLength() const override { return outputReportLength; }
    bool WriteReport(std::span<const std::uint8_t> report) override;

private:
    void Read();
    // False when reading has ended (stop, or the device gone).
    bool ReadOneReport();
    // Posts an error that leaves the device in place and pauses; false when stopped meanwhile.
    bool ReadOnAfter(HidReadError error);
    void PostError(HidReadError error);

    int fd;
    QString path;
    int outputReportLength;
    bool numberedReports;
    Handlers handlers;
    QObject context;
    WakeEvent stop;
    std::thread reader;
};
