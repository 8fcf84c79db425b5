/*
 * Group volume dialog: a TitledDialog given only its object name and title key.
 */
#pragma once

#include "dialogs/EditorForm.h"

// The group volume dialog.
class TfmGroupCtrl : public TitledDialog {
public:
    explicit TfmGroupCtrl(EditorHost& host) : TitledDialog(host, "fmGroupCtrl", "SID_GROUP_CTRL_TITLE") {}
};
