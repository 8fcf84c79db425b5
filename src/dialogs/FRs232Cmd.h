#pragma once

#include "dialogs/EditorForm.h"

// The Chinese RS-232 control-code builder.
class TfmRs232Cmd : public TitledDialog {
public:
    explicit TfmRs232Cmd(EditorHost& host) : TitledDialog(host, "fmRs232Cmd", "232通讯协议代码", Title::Fixed) {}
};
