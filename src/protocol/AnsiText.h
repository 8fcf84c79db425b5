#pragma once

#include "protocol/LCmd.h"

#include <QString>

#include <cstdint>
#include <span>

// Names travel to the processor and into files as single/double-byte GBK text.

// The text up to its first zero character as GBK bytes; characters GBK lacks become '?'.
// No terminator is appended.
BSTM ToAnsiBuffer(const QString& text);

// GBK bytes back to text; a byte sequence that is not GBK becomes '?'.
QString FromAnsiBytes(std::span<const std::uint8_t> bytes);
