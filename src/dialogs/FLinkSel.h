#pragma once

#include "dialogs/EditorForm.h"

// The channel-link dialog.
class TfmLinkSel : public TitledDialog {
public:
    explicit TfmLinkSel(EditorHost& host) : TitledDialog(host, "fmLinkSel", "SID_LINK_TITLE") {}
};
