#pragma once

#include "dialogs/EditorForm.h"

class QPlainTextEdit;

// The message list that a hidden menu item opens; nothing writes to it.
class TfmMemo : public EditorForm {
    Q_OBJECT
public:
    explicit TfmMemo(EditorHost& host);

    void bnClearMemoClick();

private:
    QPlainTextEdit* Memo;
};
