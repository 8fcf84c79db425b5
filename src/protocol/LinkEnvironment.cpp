/*
 * Builds the link environment from the built-in address and from environment-variable overrides,
 * and parses and formats the dotted addresses, TCP ports and serial port lists it holds.
 * FromProcess starts from BuiltIn. It replaces a field only when its variable is set, and for
 * address and port only when the value also parses.
 */
#include "protocol/LinkEnvironment.h"

#include "platform/core/CFormat.h"
#include "protocol/EditorConstants.h"

#include <QtDebug>

namespace {

constexpr char DeviceIpVariable[] = "ZPT550_DEVICE_IP";
constexpr char DevicePortVariable[] = "ZPT550_DEVICE_PORT";
constexpr char SerialPortsVariable[] = "ZPT550_SERIAL_PORTS";

} // namespace

LinkEnvironment LinkEnvironment::BuiltIn()
{
    LinkEnvironment environment;
    // A built-in address that does not parse leaves 0, the value for no known address.
    environment.deviceIp =
        ParseDottedIp(QString::fromLatin1(EditorConstants::DefaultDeviceIp.data(),
                                          static_cast<qsizetype>(EditorConstants::DefaultDeviceIp.size())))
            .value_or(0);
    return environment;
}

LinkEnvironment LinkEnvironment::FromProcess()
{
    LinkEnvironment environment = BuiltIn();
    if (qEnvironmentVariableIsSet(DeviceIpVariable)) {
        const QString text = qEnvironmentVariable(DeviceIpVariable);
        if (const std::optional<std::uint32_t> ip = ParseDottedIp(text))
            environment.deviceIp = *ip;
        else
            qWarning("%s=\"%s\" is no dotted address; the built-in address stays", DeviceIpVariable, qPrintable(text));
    }
    if (qEnvironmentVariableIsSet(DevicePortVariable)) {
        const QString text = qEnvironmentVariable(DevicePortVariable);
        if (const std::optional<int> port = ParseTcpPort(text))
            environment.devicePort = *port;
        else
            qWarning("%s=\"%s\" is no TCP port; %d stays", DevicePortVariable, qPrintable(text), DefaultDevicePort);
    }
    // A variable that is set but empty gives an empty list, so no serial port is offered. An unset
    // variable leaves serialPorts unset, so the system is asked.
    if (qEnvironmentVariableIsSet(SerialPortsVariable))
        environment.serialPorts = ParseSerialPortList(qEnvironmentVariable(SerialPortsVariable));
    return environment;
}

std::optional<std::uint32_t> ParseDottedIp(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::uint32_t ip = 0;
    for (const QString& part : parts) {
        const std::optional<int> octet = ParseIntC(part);
        // Rejects an octet with spaces around it, such as the middle of "10. 0.0.1", whatever
        // ParseIntC makes of it.
        if (!octet || part.trimmed() != part || *octet < 0 || *octet > 255)
            return std::nullopt;
        ip = ip << 8 | static_cast<std::uint32_t>(*octet);
    }
    return ip;
}

QString DottedIpText(std::uint32_t ip)
{
    // Inverse of ParseDottedIp: 0x0A000001 prints as 10.0.0.1.
    return FormatC("%u.%u.%u.%u", ip >> 24, (ip >> 16) & 0xFF, (ip >> 8) & 0xFF, ip & 0xFF);
}

std::optional<int> ParseTcpPort(const QString& text)
{
    const std::optional<int> port = ParseIntC(text);
    if (!port || *port < 1 || *port > 65535)
        return std::nullopt;
    return port;
}

QStringList ParseSerialPortList(const QString& text)
{
    return text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}
