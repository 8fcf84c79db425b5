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
    text.reserve(RowSize * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        text.append("     ").append(PresetKey(firstNumber + r)).append("=  ");
        text.append(DefaultPresetName).append(LineEnd);
    }
    return text;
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
    const std::size_t start = RowSize * static_cast<std::size_t>(row) + NameColumn;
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

std::string PresetKey(int number)
{
    char key[16];
    std::snprintf(key, sizeof key, "%c%02d", number == 0 ? 'F' : 'U', number);
    return key;
}

QString PresetNameForEditing(const PresetNameBytes& name)
{
    std::size_t length = name.size();
    while (length > 0 && (name[length - 1] == ' ' || name[length - 1] == '\r'))
        --length;
    return FromAnsiBytes(std::span(name).first(length));
}
