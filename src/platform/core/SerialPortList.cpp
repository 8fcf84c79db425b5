#include "platform/core/SerialPortList.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <tuple>

namespace {

// The name without its trailing digits, and their value (-1 for none).
std::pair<QString, long long> StemAndNumber(const QString& path)
{
    qsizetype digits = path.size();
    while (digits > 0 && path.at(digits - 1).isDigit())
        --digits;
    const QString number = path.mid(digits);
    // More digits than a port number holds are taken as part of the name.
    if (number.isEmpty() || number.size() > 9)
        return {path, -1};
    return {path.left(digits), number.toLongLong()};
}

} // namespace

QStringList SystemSerialPorts()
{
    QStringList paths;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        paths.append(port.systemLocation());
    SortSerialPorts(paths);
    return paths;
}

void SortSerialPorts(QStringList& paths)
{
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        const auto [stemA, numberA] = StemAndNumber(a);
        const auto [stemB, numberB] = StemAndNumber(b);
        return std::tie(numberA, stemA) < std::tie(numberB, stemB);
    });
}
