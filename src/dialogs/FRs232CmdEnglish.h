#pragma once

#include "dialogs/EditorForm.h"

// The English RS-232 control-code builder.
class TfmRs232CmdEnglish : public TitledDialog {
public:
    explicit TfmRs232CmdEnglish(EditorHost& host) : TitledDialog(host, "fmRs232CmdEnglish", "RS232 Remote Control Code", Title::Fixed) {}
};
