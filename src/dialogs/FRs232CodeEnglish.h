/*
 * Binds the shared control-code document to its English form name, language, design layout and
 * text-top position.
 */
#pragma once

#include "dialogs/Rs232CodeLayout.h"
#include "dialogs/Rs232Document.h"

// The control-code document in English.
class TfmRs232CodeEnglish : public Rs232Document {
    Q_OBJECT
public:
    explicit TfmRs232CodeEnglish(EditorHost& host)
        : Rs232Document(host, "fmRs232CodeEnglish", Rs232CodeTypes::Language::English, Rs232CodeLayout::EnglishDesign,
                        Rs232CodeLayout::EnglishTextTop)
    {
    }
};
