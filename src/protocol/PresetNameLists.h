#pragma once

#include "protocol/Commands.h"

// The preset lists of the recall and store dialogs, where the model puts the preset names it
// reads. Recall row r is preset r (row 0 the factory preset); store row r is preset r + 1.
class PresetNameLists {
public:
    virtual void SetRecallPresetName(int row, const PresetNameBytes& name) = 0;
    virtual void SetStorePresetName(int row, const PresetNameBytes& name) = 0;

protected:
    PresetNameLists() = default;
    ~PresetNameLists() = default;
    PresetNameLists(const PresetNameLists&) = default;
    PresetNameLists& operator=(const PresetNameLists&) = default;
};
