#pragma once

#include "dialogs/EditorForm.h"

// The echo and reverb dialog.
class TfmRvb : public TitledDialog {
public:
    explicit TfmRvb(EditorHost& host) : TitledDialog(host, "fmRvb", "SID_EFFECT_TITLE") {}
};
