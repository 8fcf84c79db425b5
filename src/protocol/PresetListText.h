#pragma once

#include "protocol/Commands.h"

#include <QString>

#include <cstddef>
#include <string>

// The text of the preset lists in the store and recall dialogs, as GBK bytes: one row per
// preset, "     U01=  " followed by the 14 name bytes and CR LF.
namespace PresetListLayout {
inline constexpr std::size_t KeySize = 8;     // five blanks and the key, up to the "="
inline constexpr std::size_t NameColumn = 11;
inline constexpr std::size_t LineEndSize = 2; // CR LF
inline constexpr std::size_t RowSize = NameColumn + UnitImageLayout::PresetNameSize + LineEndSize;
inline constexpr int RecallRows = 22; // F00, U01 to U21
inline constexpr int StoreRows = 21;  // U01 to U21
} // namespace PresetListLayout

// Every name "Default Preset".
std::string RecallPresetListText();
std::string StorePresetListText();

// Replaces the name of one row; a row the text does not hold is ignored.
void SplicePresetName(std::string& listText, int row, const PresetNameBytes& name);

// The 14 name bytes of one row; blanks for a row the text does not hold.
PresetNameBytes PresetNameOfRow(const std::string& listText, int row);
// The number of whole rows the text holds.
int PresetListRowCount(const std::string& listText);

// One row as the list shows it, split at the "=": the five blanks and the key, then the two
// blanks and the name with every control byte shown as a blank. Taken from the row's fixed
// place, so no name byte can move a row or break a cell.
struct PresetListCells {
    QString key;
    QString name;
};
PresetListCells PresetListRowCells(const std::string& listText, int row);

// The key of a preset number: "F00" for the factory preset, "U01" to "U21" for the others.
std::string PresetKey(int number);
// A name as the name dialog edits it: control bytes as blanks, without its trailing blanks.
QString PresetNameForEditing(const PresetNameBytes& name);
