/*
 * Checks the identity text the processor reports against a fixed unit type and version prefix,
 * comparing raw bytes, and names the language key of the first check that fails.
 */
#include "mainwindow/IdentityCheck.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view UnitType = "ZPT550";
constexpr std::string_view UnitVersion = "ZPT550 V010";

// Compares byte by byte with no terminator, so an identity shorter than the prefix fails at once,
// and any bytes after the prefix are ignored.
bool BeginsWith(std::span<const std::uint8_t> identity, std::string_view prefix)
{
    return identity.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), identity.begin(),
                      [](char expected, std::uint8_t byte) { return static_cast<std::uint8_t>(expected) == byte; });
}

} // namespace

const char* IdentityErrorKey(std::span<const std::uint8_t> identity)
{
    // The type is tested first, so "ZPT550 V009" passes here and gets the version error, while an
    // identity not starting with "ZPT550" gets the unit error.
    if (!BeginsWith(identity, UnitType))
        return "SID_INFO_ERROR_UNIT";
    if (!BeginsWith(identity, UnitVersion))
        return "SID_INFO_ERROR_VERSION";
    return nullptr;
}
