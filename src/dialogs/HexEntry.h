#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The bytes of a register entry of exactly digits hexadecimal digits (either case), first digit
// the high nibble; none when the text is shorter, longer or holds anything else, since a short
// entry would shift its bytes into another register.
std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view text, std::size_t digits);
