#pragma once

#include "dialogs/EditorForm.h"

// The English RS-232 code document.
class TfmRs232CodeEnglish : public TitledDialog {
public:
    explicit TfmRs232CodeEnglish(EditorHost& host) : TitledDialog(host, "fmRs232CodeEnglish", "RS232 Code Table", Title::Fixed) {}
};
