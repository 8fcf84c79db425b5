#pragma once

#include "dialogs/EditorForm.h"

// The automatic-mixer dialog.
class TfmAutoMix : public TitledDialog {
public:
    explicit TfmAutoMix(EditorHost& host) : TitledDialog(host, "fmAutoMix", "SID_AUTOMIX_TITLE") {}
};
