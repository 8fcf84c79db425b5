/*
 * Turns fixed-length hexadecimal text into bytes, two digits per byte, and rejects any text of the
 * wrong length or with a non-hex character.
 */
#include "dialogs/HexEntry.h"

namespace {

int Nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view text, std::size_t digits)
{
    if (text.size() != digits || digits % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits; i += 2) {
        const int high = Nibble(text[i]);
        const int low = Nibble(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example "1aF0" with four digits gives 0x1A, then 0xF0.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}
