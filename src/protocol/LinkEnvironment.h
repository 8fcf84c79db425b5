#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Where the editor looks for a processor, as the environment may override it for tests and
// demos. Read once at start-up:
// - ZPT550_DEVICE_IP: dotted address replacing the built-in one; 0.0.0.0 means none known.
// - ZPT550_DEVICE_PORT: TCP port replacing 9761.
// - ZPT550_SERIAL_PORTS: colon-separated device paths replacing the system's port list;
//   empty means no serial port at all.
struct LinkEnvironment {
    static constexpr int DefaultDevicePort = 9761;

    // First octet in the most significant byte; 0 for no known address.
    std::uint32_t deviceIp = 0;
    int devicePort = DefaultDevicePort;
    // Unset: ask the system.
    std::optional<QStringList> serialPorts;

    // The built-in address and port, the system's serial ports.
    static LinkEnvironment BuiltIn();
    // BuiltIn with what the process environment overrides; a value that does not parse is
    // reported on stderr and the built-in one kept.
    static LinkEnvironment FromProcess();
};

// "a.b.c.d" with four decimal octets 0 to 255; anything else gives nothing.
std::optional<std::uint32_t> ParseDottedIp(const QString& text);
QString DottedIpText(std::uint32_t ip);
// A TCP port 1 to 65535.
std::optional<int> ParseTcpPort(const QString& text);
// Colon-separated paths; empty entries are skipped.
QStringList ParseSerialPortList(const QString& text);
