/*
 * Binds the shared control-code document to its Chinese form name, language, design layout and
 * text-top position.
 */
#pragma once

#include "dialogs/Rs232CodeLayout.h"
#include "dialogs/Rs232Document.h"

// The control-code document in Chinese.
class TfmRs232Code : public Rs232Document {
    Q_OBJECT
public:
    explicit TfmRs232Code(EditorHost& host)
        : Rs232Document(host, "fmRs232Code", Rs232CodeTypes::Language::Chinese, Rs232CodeLayout::ChineseDesign,
                        Rs232CodeLayout::ChineseTextTop)
    {
    }
};
