#pragma once

#include "dialogs/EditorForm.h"

// The EQ reset confirmation.
class TfmPeqRst : public TitledDialog {
public:
    explicit TfmPeqRst(EditorHost& host) : TitledDialog(host, "fmPeqRst", "SID_PEQRST") {}
};
