/*
 * Declares the About window: an EditorForm with one OK button.
 */
#pragma once

#include "dialogs/EditorForm.h"

class TfmAbout : public EditorForm {
    Q_OBJECT
public:
    explicit TfmAbout(EditorHost& host);

protected:
    void FormShow() override;

private:
    LBitmapButton* btnOK;
};
