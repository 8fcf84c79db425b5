#pragma once

#include "dialogs/Rs232CodeBuilder.h"

// The control-code builder in Chinese.
class TfmRs232Cmd : public Rs232CodeBuilder {
    Q_OBJECT
public:
    explicit TfmRs232Cmd(EditorHost& host) : Rs232CodeBuilder(host, "fmRs232Cmd", Rs232CodeTypes::Language::Chinese) {}
};
