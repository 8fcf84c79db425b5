#pragma once

#include "dialogs/PresetListDialog.h"

// The recall list: row 0 is the factory preset F00, row r preset r.
class TfmRecallPreset : public PresetListDialog {
    Q_OBJECT
public:
    explicit TfmRecallPreset(EditorHost& host);
};
