/*
 * Sets up the shared preset list with the recall form name, string key and text.
 */
#include "dialogs/FRecallPreset.h"

#include "protocol/PresetListText.h"

TfmRecallPreset::TfmRecallPreset(EditorHost& host)
    : PresetListDialog(host, "fmRecallPreset", "SID_RECALL_PRESET", RecallPresetListText(), 0, false)
{
}
