#pragma once

#include "dialogs/EditorForm.h"

// The channel-copy dialog.
class TfmCopy : public TitledDialog {
public:
    explicit TfmCopy(EditorHost& host) : TitledDialog(host, "fmCopy", "SID_COPY_TITLE") {}
};
