#include "protocol/PresetListText.h"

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
        char key[NameColumn + 1];
        const int number = firstNumber + r;
        std::snprintf(key, sizeof key, "     %c%02d=  ", number == 0 ? 'F' : 'U', number);
        text.append(key).append(DefaultPresetName).append(LineEnd);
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
