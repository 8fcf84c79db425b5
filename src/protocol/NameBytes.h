#pragma once

#include "protocol/Commands.h"

#include <QString>

#include <cstdint>
#include <span>

// Channel and preset names as the processor keeps them: GBK bytes in a fixed field. A name
// too long for its field is cut before the first character that no longer fits whole, so a
// double-byte character is never split.

// Zero-padded to 8 bytes.
ChannelNameBytes ToChannelNameBytes(const QString& text);
// Blank-padded to 14 bytes.
PresetNameBytes ToPresetNameBytes(const QString& text);

// The text of a name field, up to its first zero byte.
QString NameText(std::span<const std::uint8_t> field);
