#pragma once

#include "simulator/UnitImage.h"

#include <cstdint>
#include <span>

namespace zpt550sim {

enum class SettingResult {
    NotASetting, // the code is no parameter setting
    Applied,
    Rejected,    // too short, or a channel, band or type the processor does not have
};

// Applies one parameter command to the image the way the processor does: an edit of a linked
// input or output reaches its whole link group, as the editor's model does it.
SettingResult ApplySetting(UnitImage& image, std::uint8_t code, std::span<const std::uint8_t> payload);

// The link group of input 0..7 or output 8..15, as a mask over the channel's side.
std::uint16_t LinkGroup(const UnitImage& image, std::uint8_t channel);

} // namespace zpt550sim
