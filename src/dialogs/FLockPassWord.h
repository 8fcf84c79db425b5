#pragma once

#include "dialogs/EditorForm.h"
#include "platform/core/Timer.h"
#include "protocol/Commands.h"

class LEdit;

// The unlock prompt: asks for the panel password when the processor reports its panel
// locked, submits it and waits for the processor's verdict. The editor holds no password;
// the processor judges.
class TfmLockPassWord : public EditorForm {
    Q_OBJECT
public:
    static constexpr std::uint8_t Refused = 0;
    static constexpr std::uint8_t Accepted = 1;
    static constexpr std::uint8_t Waiting = 255;
    // Ticks of 100 ms without a verdict before the prompt gives up.
    static constexpr int MaxChecks = 30;

    explicit TfmLockPassWord(EditorHost& host);

    // The processor's verdict; acted on at the next check tick, never from inside the reply.
    void SetUnlockResult(std::uint8_t verdict) { unlockResult = verdict; }

    void RzBmpButton1Click();
    void bnCancelClick();

protected:
    void FormShow() override;

private:
    void ResetEntry();
    void tmCheckTimer();
    void tmCmdTimer();

    LLabel* lblLockPassword;
    LEdit* edName;
    LBitmapButton* btnOK;
    LBitmapButton* bnCancel;
    Timer tmCheck{100};
    Timer tmCmd{100};
    std::uint8_t unlockResult = Waiting;
    int checkCount = 0;
};
