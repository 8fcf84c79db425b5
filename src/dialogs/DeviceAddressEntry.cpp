/*
 * Reads dialog box text as integers using Qt's toInt after trimming. Device IDs are rejected
 * outside 1 to 250 when read, but clamped when their text is corrected. Octets are clamped to 0 to
 * 255. AddressOf packs four octets into one 32-bit value with the first octet in the top byte, and
 * OctetsOf splits such a value back into them.
 */
#include "dialogs/DeviceAddressEntry.h"

#include <algorithm>

namespace DeviceAddressEntry {

std::optional<int> NumberOf(const QString& text)
{
    bool ok = false;
    // ok comes back false for empty or non-numeric text and for numbers outside the int range.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> DeviceIdOf(const QString& text)
{
    const std::optional<int> value = NumberOf(text);
    if (!value || *value < MinDeviceId || *value > MaxDeviceId)
        return std::nullopt;
    return value;
}

QString CorrectedDeviceIdText(const QString& text)
{
    const std::optional<int> value = NumberOf(text);
    if (!value)
        return text;
    // For example, "300" becomes "250" and "0" becomes "1"; non-numeric text is returned
    // unchanged.
    return QString::number(std::clamp(*value, MinDeviceId, MaxDeviceId));
}

std::optional<int> OctetOf(const QString& text)
{
    const std::optional<int> value = NumberOf(text);
    if (!value)
        return std::nullopt;
    // For example, "-5" gives 0 and "300" gives 255.
    return std::clamp(*value, 0, MaxOctet);
}

QString CorrectedOctetText(const QString& text)
{
    const std::optional<int> value = OctetOf(text);
    return value ? QString::number(*value) : text;
}

std::optional<std::uint32_t> AddressOf(const std::array<QString, 4>& octets)
{
    std::uint32_t ip = 0;
    for (const QString& text : octets) {
        const std::optional<int> octet = OctetOf(text);
        if (!octet)
            return std::nullopt;
        // Shifting before each OR pushes earlier octets up. For example, boxes 10, 0, 0, 1 give
        // 0x0A000001.
        ip = ip << 8 | static_cast<std::uint32_t>(*octet);
    }
    return ip;
}

std::array<int, 4> OctetsOf(std::uint32_t ip)
{
    // Undoes AddressOf for any address that came from it.
    return {static_cast<int>(ip >> 24 & 0xFF), static_cast<int>(ip >> 16 & 0xFF), static_cast<int>(ip >> 8 & 0xFF),
            static_cast<int>(ip & 0xFF)};
}

} // namespace DeviceAddressEntry
