#pragma once

#include "dialogs/EditorForm.h"

// The factory-reset confirmation: OK returns the processor to its factory settings.
class TfmFactory : public EditorForm {
    Q_OBJECT
public:
    explicit TfmFactory(EditorHost& host);

    void btnOKClick();
    void bnCancelClick();

protected:
    void FormShow() override;

private:
    LLabel* lbMessage;
    LBitmapButton* btnOK;
    LBitmapButton* bnCancel;
};
