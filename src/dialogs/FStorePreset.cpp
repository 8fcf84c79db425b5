#include "dialogs/FStorePreset.h"

#include "protocol/PresetListText.h"

TfmStorePreset::TfmStorePreset(EditorHost& host)
    : PresetListDialog(host, "fmStorePreset", "SID_SAVE_PRESET", StorePresetListText(), 1, true)
{
}
