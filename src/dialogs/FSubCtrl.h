#pragma once

#include "dialogs/EditorForm.h"

// The sub-group volume dialog.
class TfmSubCtrl : public TitledDialog {
public:
    explicit TfmSubCtrl(EditorHost& host) : TitledDialog(host, "fmSubCtrl", "SID_SUB_CTRL_TITLE") {}
};
