#pragma once

#include "dialogs/EditorForm.h"
#include "platform/core/Timer.h"

class LEdit;

// The panel-lock setup: sends the processor a new front-panel password, then takes the editor
// offline, since the processor locks its panel from then on.
class TfmLockSetup : public EditorForm {
    Q_OBJECT
public:
    explicit TfmLockSetup(EditorHost& host);

    void RzBmpButton1Click();
    void btnExitClick();

protected:
    void FormShow() override;

private:
    void tmCloseTimer();
    void EnableSet();

    LLabel* lblLockPassword;
    LEdit* edName;
    LBitmapButton* btnOK;
    LBitmapButton* btnExit;
    Timer tmClose{100};
};
