/*
 * Asks for the panel password, submits it to the processor and then polls every 100 ms for the
 * verdict that SetUnlockResult stores. A submission resets checkCount, sets unlockResult to
 * Waiting and arms tmCheck, and each tick acts on the stored verdict. Refused shows an error and
 * clears the entry for another try. Accepted arms tmCmd, which requests the preset flags and
 * closes with mrOk. MaxChecks ticks without a verdict take the Cancel path: a disconnect command,
 * the host's disconnect and mrCancel.
 */
#include "dialogs/FLockPassWord.h"

#include "dialogs/LockDialogLayout.h"
#include "dialogs/PanelPasswordEntry.h"

#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/ModalSeam.h"
#include "protocol/CommandCode.h"

#include <QProxyStyle>

namespace {

// The entry masks each character with an asterisk, whatever the platform style would draw.
class AsteriskMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The kind byte of a panel-lock password submission.
constexpr std::uint32_t PanelLockKind = 0;

} // namespace

TfmLockPassWord::TfmLockPassWord(EditorHost& host)
    : EditorForm(host, "fmLockPassWord", LockDialogLayout::Client),
      lblLockPassword(AddLabel("lblLockPassword", LockDialogLayout::Label)),
      edName(new LEdit(this)),
      btnOK(AddButton("btnOK", LockDialogLayout::LeftButton)),
      bnCancel(AddButton("bnCancel", LockDialogLayout::RightButton))
{
    RemoveCloseBox();
    edName->setObjectName("edName");
    edName->setGeometry(LockDialogLayout::Entry);
    edName->setEchoMode(QLineEdit::Password);
    auto* maskStyle = new AsteriskMaskStyle;
    // QWidget::setStyle does not take ownership of the style, so making it the entry's child is
    // what deletes it along with the entry.
    maskStyle->setParent(edName);
    edName->setStyle(maskStyle);
    edName->setAttribute(Qt::WA_InputMethodEnabled, false);
    PanelPasswordEntry::Configure(*edName, [this] { RzBmpButton1Click(); });
    btnOK->OnClick = [this](QObject*) { RzBmpButton1Click(); };
    bnCancel->OnClick = [this](QObject*) { bnCancelClick(); };
    SetDialogButtons(btnOK, bnCancel);
    tmCheck.SetOnTimer([this] { tmCheckTimer(); });
    tmCmd.SetOnTimer([this] { tmCmdTimer(); });
}

void TfmLockPassWord::FormShow()
{
    setWindowTitle(Sid("SID_UNLOCK_TITLE"));
    lblLockPassword->SetCaption(Sid("SID_UNLOCK_PASSWORD"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
    bnCancel->SetCaption(Sid("SID_EXIT_CANCEL"));
    ResetEntry();
}

void TfmLockPassWord::ResetEntry()
{
    // Four masked characters are put in and selected, so the first key typed replaces them.
    edName->setText(QStringLiteral("****"));
    edName->setFocus();
    edName->selectAll();
}

void TfmLockPassWord::RzBmpButton1Click()
{
    // A shorter entry goes out padded with zero bytes; the processor refuses it like any wrong one.
    const PasswordBytes password = PanelPasswordEntry::BytesOf(edName->text());
    host.SendCommand(CM_MCS_PASS_SUBMIT(host.GetDeviceId(), PanelLockKind, password), true);
    // Setting Waiting before the timer is armed keeps a verdict left over from an earlier
    // submission from being acted on at the first tick.
    checkCount = 0;
    unlockResult = Waiting;
    tmCheck.SetEnabled(true);
}

void TfmLockPassWord::tmCheckTimer()
{
    ++checkCount;
    // Each tick switches the timer off, and only the Waiting branch arms it again, so polling
    // stops on any verdict. With MaxChecks at 30, the 31st tick without a verdict times out, about
    // 3.1 s after the submission.
    tmCheck.SetEnabled(false);
    switch (unlockResult) {
    case Refused:
        ShowMessage(this, QStringLiteral("Password Error!!"), windowTitle(), MessageButtons::Ok,
                    MessageKind::Information);
        ResetEntry();
        break;
    case Accepted:
        // The preset request and the close come on tmCmd's tick, not from inside this handler.
        tmCmd.SetEnabled(true);
        break;
    case Waiting:
        if (checkCount > MaxChecks) {
            ShowMessage(this, QStringLiteral("Check Time Out!"), windowTitle());
            bnCancelClick();
        } else {
            tmCheck.SetEnabled(true);
        }
        break;
    default:
        break;
    }
}

void TfmLockPassWord::tmCmdTimer()
{
    tmCmd.SetEnabled(false);
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_PRESET_FLAGS), false);
    CloseWith(mrOk);
}

void TfmLockPassWord::bnCancelClick()
{
    // Polling stops first, so no check tick runs after the dialog has closed.
    tmCheck.SetEnabled(false);
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_DISCONNECT), true);
    host.StartDisconnect();
    CloseWith(mrCancel);
}
