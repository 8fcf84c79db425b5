#pragma once

#include "dialogs/EditorForm.h"

// The exit confirmation: its OK is the only way to end the program.
class TfmExit : public EditorForm {
    Q_OBJECT
public:
    explicit TfmExit(EditorHost& host);

    void btnOKClick();
    void btnExitClick();

protected:
    void FormShow() override;

private:
    LLabel* lbExit;
    LBitmapButton* btnOK;
    LBitmapButton* btnCancel;
};
