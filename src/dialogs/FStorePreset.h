#pragma once

#include "dialogs/PresetListDialog.h"

// The store list: row r is preset r + 1 (U01 to U21).
class TfmStorePreset : public PresetListDialog {
    Q_OBJECT
public:
    explicit TfmStorePreset(EditorHost& host);
};
