#pragma once

#include "dialogs/EditorForm.h"

// The preset-name dialog.
class TfmStoreName : public TitledDialog {
public:
    explicit TfmStoreName(EditorHost& host) : TitledDialog(host, "fmStoreName", "SID_PST_NAME") {}
};
