/*
 * Builds and edits the fixed-width preset list text, where row r begins at byte RowSize * r and
 * its 14 name bytes begin NameColumn bytes later. Recall and store texts start with default names.
 * SplicePresetName writes a row's name in place and PresetNameOfRow reads it back, both by offset
 * alone and both ignoring rows the text does not fully hold. PresetListRowCells and
 * PresetNameForEditing convert bytes to display strings with FromAnsiBytes, blanking control bytes
 * only in what is shown.
 */
#include "protocol/PresetListText.h"

#include "protocol/AnsiText.h"
#include "protocol/DefaultUnitImage.h"
#include "protocol/PresetFile.h"

#include <algorithm>
#include <cstdio>

namespace {

using namespace PresetListLayout;

// Preset 0 is the factory preset F00, the others the user presets U01 to U21.
std::string ListText(int firstNumber, int rows)
{
    std::string text;
    // A row is 11 bytes before the name, 14 name bytes and 2 line-end bytes, so 27 bytes; the 22
    // recall rows reserve 594 bytes.
    text.reserve(RowSize * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        // Row r carries the key of preset firstNumber + r, so the store text, which starts at 1,
        // puts U01 in row 0.
        text.append("     ").append(PresetKey(firstNumber + r)).append("=  ");
        text.append(DefaultPresetName).append(LineEnd);
    }
    return text;
}

// Shown names hold no control byte, so that no name can break a line or a cell; the stored
// bytes stay as they came.
PresetNameBytes WithoutControlBytes(PresetNameBytes name)
{
    std::replace_if(name.begin(), name.end(), [](std::uint8_t byte) { return byte < 0x20; }, ' ');
    return name;
}

QString FromListBytes(const std::string& listText, std::size_t start, std::size_t size)
{
    return FromAnsiBytes({reinterpret_cast<const std::uint8_t*>(listText.data()) + start, size});
}

} // namespace

std::string RecallPresetListText()
{
    return ListText(0, RecallRows);
}

std::string StorePresetListText()
{
    return ListText(1, StoreRows);
}

void SplicePresetName(std::string& listText, int row, const PresetNameBytes& name)
{
    if (row < 0)
        return;
    // For row 3 the name starts at 27 * 3 + 11 = 92.
    const std::size_t start = RowSize * static_cast<std::size_t>(row) + NameColumn;
    // The whole name must fit before the end of the text; otherwise the text is left unchanged
    // rather than partly overwritten.
    if (start + name.size() > listText.size())
        return;
    std::copy(name.begin(), name.end(), listText.begin() + static_cast<std::ptrdiff_t>(start));
}

PresetNameBytes PresetNameOfRow(const std::string& listText, int row)
{
    PresetNameBytes name;
    name.fill(' ');
    if (row < 0)
        return name;
    const std::size_t start = RowSize * static_cast<std::size_t>(row) + NameColumn;
    if (start + name.size() > listText.size())
        return name;
    std::copy_n(listText.begin() + static_cast<std::ptrdiff_t>(start), name.size(), name.begin());
    return name;
}

int PresetListRowCount(const std::string& listText)
{
    // Integer division drops a partial trailing row, so 60 bytes count as 2 rows.
    return static_cast<int>(listText.size() / RowSize);
}

PresetListCells PresetListRowCells(const std::string& listText, int row)
{
    if (row < 0 || row >= PresetListRowCount(listText))
        return {};
    const std::size_t start = RowSize * static_cast<std::size_t>(row);
    // The key cell is bytes 0 to 7 of the row. The name cell skips the "=" at byte 8 and keeps the
    // two blanks (NameColumn - KeySize - 1 = 2) before the cleaned name.
    return {FromListBytes(listText, start, KeySize),
            FromListBytes(listText, start + KeySize + 1, NameColumn - KeySize - 1) +
                FromAnsiBytes(WithoutControlBytes(PresetNameOfRow(listText, row)))};
}

std::string PresetKey(int number)
{
    char key[16];
    // Number 0 gives "F00" and 7 gives "U07"; the 16-byte buffer holds any int.
    std::snprintf(key, sizeof key, "%c%02d", number == 0 ? 'F' : 'U', number);
    return key;
}

QString PresetNameForEditing(const PresetNameBytes& name)
{
    const PresetNameBytes shown = WithoutControlBytes(name);
    std::size_t length = shown.size();
    // Trailing blanks are trimmed so that a name padded to 14 bytes edits as its shorter text, and
    // an all-blank name edits as an empty string.
    while (length > 0 && shown[length - 1] == ' ')
        --length;
    return FromAnsiBytes(std::span(shown).first(length));
}
