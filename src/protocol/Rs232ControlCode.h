#pragma once

#include <cstdint>
#include <string>

// The 9-byte control code an external control system sends the processor over RS-232, in its
// text form: 18 upper-case hexadecimal digits, "7B7D", ID, CMD, V1, V2, V3, "7D7B".
namespace Rs232ControlCode {

inline constexpr int TextLength = 18;

// A field of the text: where its characters start (counted from 0) and how many it has.
enum class Field { Id, V1, V2, V3, Volume };

std::string Text(std::uint8_t id, std::uint8_t command, std::uint8_t v1, std::uint8_t v2, std::uint8_t v3);

// The text with one field rewritten and every other character kept: "%02X" of value for a
// byte, "%02X%02X" of its high and low byte for the volume, which spans V2 and V3.
std::string WithField(const std::string& text, Field field, int value);

} // namespace Rs232ControlCode
