#pragma once

#include "platform/core/DescriptorIo.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum class SerialParity { None, Odd, Even, Mark, Space };
enum class SerialStopBits { One, Two };

struct SerialSettings {
    int baudRate = 115200;
    int byteSize = 8;
    SerialParity parity = SerialParity::None;
    SerialStopBits stopBits = SerialStopBits::One;
};

// A serial port opened by its device path, in raw mode: frames carry every byte value
// (0x0D, 0x11 and 0x13 among them), so there is no echo, no CR/LF translation, no line
// editing and no software or hardware flow control. The port is held exclusively, and both
// directions are purged on open and on close so no stale bytes cross a session.
class SerialPort {
public:
    enum class ReadResult { Open, HungUp };
    using WriteResult = ::WriteResult;

    SerialPort() = default;
    ~SerialPort();

    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    bool Open(const QString& path, const SerialSettings& settings);
    void Close();
    bool IsOpen() const { return fd >= 0; }
    int Fd() const { return fd; }
    // Why the last Open failed.
    const QString& ErrorText() const { return errorText; }

    // The baud rate the driver reports now; none when closed or not a standard rate.
    std::optional<int> ReadBaudRate() const;
    // Appends every byte waiting. HungUp: the device is gone or failed; what came before is kept.
    ReadResult ReadAvailable(std::vector<std::uint8_t>& into);
    // Writes every byte, waiting while the driver's buffer is full; input on abortFd ends the wait.
    WriteResult Write(std::span<const std::uint8_t> bytes, int abortFd);

private:
    bool Configure(const SerialSettings& settings);
    bool Refuse(const QString& reason);

    int fd = -1;
    QString errorText;
};
