#pragma once

#include "dialogs/EditorForm.h"

// The panel-lock setup.
class TfmLockSetup : public TitledDialog {
public:
    explicit TfmLockSetup(EditorHost& host) : TitledDialog(host, "fmLockSetup", "SID_LOCK_TITLE") {}
};
