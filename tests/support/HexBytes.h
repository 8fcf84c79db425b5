#pragma once

#include "protocol/LCmd.h"

#include <string>

// "10 02 00" -> {0x10, 0x02, 0x00}: byte vectors written the way traffic logs show them.
inline BSTM Hex(const std::string& text)
{
    BSTM bytes;
    for (std::size_t i = 0; i < text.size(); i += 3)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}
