#pragma once

#include "protocol/Commands.h"

#include <cstddef>
#include <string>

// The text of the preset lists in the store and recall dialogs, as GBK bytes: one row per
// preset, "     U01=  " followed by the 14 name bytes and CR LF.
namespace PresetListLayout {
inline constexpr std::size_t NameColumn = 11;
inline constexpr std::size_t RowSize = NameColumn + 14 + 2;
inline constexpr int RecallRows = 22; // F00, U01 to U21
inline constexpr int StoreRows = 21;  // U01 to U21
} // namespace PresetListLayout

// Every name "Default Preset".
std::string RecallPresetListText();
std::string StorePresetListText();

// Replaces the name of one row; a row the text does not hold is ignored.
void SplicePresetName(std::string& listText, int row, const PresetNameBytes& name);
