#pragma once

#include "protocol/Commands.h"
#include "protocol/UnitImageLayout.h"

#include <string_view>

inline constexpr std::string_view DefaultPresetName = "Default Preset";
static_assert(DefaultPresetName.size() == UnitImageLayout::PresetNameSize);

// The built-in settings the editor starts from and resets EQ bands to.
const UnitImageBytes& DefaultUnitImage();

PresetNameBytes DefaultPresetNameBytes();
