#pragma once

#include "dialogs/EditorForm.h"

// The device-ID dialog.
class TfmIdSelect : public TitledDialog {
public:
    explicit TfmIdSelect(EditorHost& host) : TitledDialog(host, "fmIdSelect", "SID_SET_ID_TITLE") {}
};
