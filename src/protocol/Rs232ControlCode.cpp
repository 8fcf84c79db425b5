/*
 * Builds and edits the 18-digit text form of the control code. Text writes all five byte fields
 * between the fixed markers, and WithField replaces one field's characters at its fixed position.
 */
#include "protocol/Rs232ControlCode.h"

#include <cstdio>

namespace Rs232ControlCode {

namespace {

struct Span {
    std::size_t before;
    std::size_t length;
};

// These are character positions: "7B7D" is 0 to 3, ID 4 to 5, CMD 6 to 7, V1 8 to 9, V2 10 to 11
// and V3 12 to 13; the volume covers V2 and V3.
Span SpanOf(Field field)
{
    switch (field) {
    case Field::Id:
        return {4, 2};
    case Field::V1:
        return {8, 2};
    case Field::V2:
        return {10, 2};
    case Field::V3:
        return {12, 2};
    case Field::Volume:
        return {10, 4};
    }
    return {0, 0};
}

std::string Hex2(int value)
{
    char digits[3];
    // Only the low byte is printed, so 0x1FF gives "FF".
    std::snprintf(digits, sizeof digits, "%02X", value & 0xFF);
    return digits;
}

} // namespace

std::string Text(std::uint8_t id, std::uint8_t command, std::uint8_t v1, std::uint8_t v2, std::uint8_t v3)
{
    return "7B7D" + Hex2(id) + Hex2(command) + Hex2(v1) + Hex2(v2) + Hex2(v3) + "7D7B";
}

std::string WithField(const std::string& text, Field field, int value)
{
    const Span span = SpanOf(field);
    // Volume code 400 (0x190) gives "01" + "90" = "0190".
    const std::string digits = field == Field::Volume ? Hex2(value >> 8) + Hex2(value) : Hex2(value);
    return text.substr(0, span.before) + digits + text.substr(span.before + span.length);
}

} // namespace Rs232ControlCode
