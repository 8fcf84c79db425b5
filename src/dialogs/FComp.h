#pragma once

#include "dialogs/EditorForm.h"

// The effect-bus compressor dialog.
class TfmComp : public TitledDialog {
public:
    explicit TfmComp(EditorHost& host) : TitledDialog(host, "fmComp", "SID_COMP_TITLE") {}
};
