#pragma once

#include "dialogs/EditorForm.h"

// The test-signal dialog.
class TfmTest : public TitledDialog {
public:
    explicit TfmTest(EditorHost& host) : TitledDialog(host, "fmTest", "SID_TEST_TITLE") {}
};
