#pragma once

#include "dialogs/EditorForm.h"

// The camera-tracking dialog.
class TfmCamera : public TitledDialog {
public:
    explicit TfmCamera(EditorHost& host) : TitledDialog(host, "fmCamera", "SID_CAMERA_TITLE") {}
};
