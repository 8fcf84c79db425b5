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
// blanks and the shown name. Taken from the row's fixed place, so no name byte can move a row.
struct PresetListCells {
    QString key;
    QString name;
};
PresetListCells PresetListRowCells(const std::string& listText, int row);

// A name as it is shown: every control byte a blank, so that no name can break a line or a cell.
QString ShownPresetName(const PresetNameBytes& name);

// The key of a preset number: "F00" for the factory preset, "U01" to "U21" for the others.
std::string PresetKey(int number);
// A name as the name dialog edits it: shown as above, without its trailing blanks.
QString PresetNameForEditing(const PresetNameBytes& name);
