#pragma once

#include "dialogs/EditorForm.h"

// The factory-reset confirmation.
class TfmFactory : public TitledDialog {
public:
    explicit TfmFactory(EditorHost& host) : TitledDialog(host, "fmFactory", "SID_INFO_TITLE") {}
};
