#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// What the device ID and address boxes hold, read and corrected as the dialogs need it.
namespace DeviceAddressEntry {

inline constexpr int MinDeviceId = 1;
inline constexpr int MaxDeviceId = 250;
inline constexpr int MaxOctet = 255;

// The number a box holds; nothing for an empty box.
std::optional<int> NumberOf(const QString& text);

// The typed ID when it is 1 to 250; nothing for an empty box or a value out of range.
std::optional<int> DeviceIdOf(const QString& text);
// The text a box shows once the user leaves it: the value limited to 1 to 250; an empty box
// stays empty.
QString CorrectedDeviceIdText(const QString& text);

// The typed octet limited to 0 to 255; nothing for an empty box.
std::optional<int> OctetOf(const QString& text);
QString CorrectedOctetText(const QString& text);

// The four boxes in dotted order as one address, first octet most significant; nothing when
// a box is empty.
std::optional<std::uint32_t> AddressOf(const std::array<QString, 4>& octets);
// The four octets of the address, first octet first.
std::array<int, 4> OctetsOf(std::uint32_t ip);

} // namespace DeviceAddressEntry
