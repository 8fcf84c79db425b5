#pragma once

#include "dialogs/EditorForm.h"

// The Chinese RS-232 code document.
class TfmRs232Code : public TitledDialog {
public:
    explicit TfmRs232Code(EditorHost& host) : TitledDialog(host, "fmRs232Code", "RS232 Code Table", Title::Fixed) {}
};
