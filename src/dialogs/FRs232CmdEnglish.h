/*
 * Binds the shared control-code builder to the English form name and language.
 */
#pragma once

#include "dialogs/Rs232CodeBuilder.h"

// The control-code builder in English.
class TfmRs232CmdEnglish : public Rs232CodeBuilder {
    Q_OBJECT
public:
    explicit TfmRs232CmdEnglish(EditorHost& host)
        : Rs232CodeBuilder(host, "fmRs232CmdEnglish", Rs232CodeTypes::Language::English)
    {
    }
};
