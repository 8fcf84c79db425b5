#pragma once

#include <cstdint>
#include <span>

// The processor's identity text must begin with "ZPT550" (the unit type) and with
// "ZPT550 V010" (the version); what follows is not read. Gives the language key of the error
// to show, or null when the identity is accepted.
const char* IdentityErrorKey(std::span<const std::uint8_t> identity);
