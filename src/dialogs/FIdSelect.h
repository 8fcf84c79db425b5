#pragma once

#include "dialogs/EditorForm.h"

class LEdit;
class LGroupBox;

// The device-ID dialog: the ID alone, in the editor and, while its group is usable, on the
// processor.
class TfmIdSelect : public EditorForm {
    Q_OBJECT
public:
    explicit TfmIdSelect(EditorHost& host);

    // idEditable: false while the editor is online over a serial or network link.
    void SetAccess(bool idEditable);

    void bnSetClick();
    void bnExitClick();

protected:
    void FormShow() override;

private:
    LGroupBox* gnIdNumer;
    LLabel* lbMessage;
    LEdit* edId;
    LBitmapButton* bnSet;
    LBitmapButton* bnExit;
};
