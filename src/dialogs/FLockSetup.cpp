/*
 * Sends the processor a new front-panel password of four whole characters, then goes offline. Set
 * is enabled only while PanelPasswordEntry::IsWhole accepts the entry. A submission arms tmClose,
 * whose next tick starts the host's disconnect and closes with mrOk; Exit closes with mrCancel and
 * sends nothing.
 */
#include "dialogs/FLockSetup.h"

#include "dialogs/LockDialogLayout.h"
#include "dialogs/PanelPasswordEntry.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"

TfmLockSetup::TfmLockSetup(EditorHost& host)
    : EditorForm(host, "fmLockSetup", LockDialogLayout::Client),
      lblLockPassword(AddLabel("lblLockPassword", LockDialogLayout::Label)),
      edName(new LEdit(this)),
      btnOK(AddButton("btnOK", LockDialogLayout::LeftButton)),
      btnExit(AddButton("btnExit", LockDialogLayout::RightButton))
{
    RemoveCloseBox();
    edName->setObjectName("edName");
    edName->setGeometry(LockDialogLayout::Entry);
    PanelPasswordEntry::Configure(*edName, [this] { RzBmpButton1Click(); });
    // A code that is not four whole characters could lock the front panel with a password
    // nobody can key in there, so Set waits for one.
    QObject::connect(edName, &QLineEdit::textChanged, this, [this] { EnableSet(); });
    btnOK->OnClick = [this](QObject*) { RzBmpButton1Click(); };
    btnExit->OnClick = [this](QObject*) { btnExitClick(); };
    SetDialogButtons(btnOK, btnExit);
    tmClose.SetOnTimer([this] { tmCloseTimer(); });
}

void TfmLockSetup::FormShow()
{
    setWindowTitle(Sid("SID_LOCK_TITLE"));
    lblLockPassword->SetCaption(Sid("SID_LOCK_PASSWORD"));
    btnOK->SetCaption(Sid("SID_SET"));
    btnExit->SetCaption(Sid("SID_EXIT"));
    // When this changes the text it fires textChanged, which brings Set's enabled state up to
    // date.
    edName->setText(PanelPasswordEntry::DefaultPassword());
    edName->setFocus();
    edName->selectAll();
}

void TfmLockSetup::EnableSet()
{
    btnOK->setEnabled(PanelPasswordEntry::IsWhole(edName->text()));
}

void TfmLockSetup::RzBmpButton1Click()
{
    // Checked again because the entry's own callback reaches this method whatever the button's
    // state.
    if (!PanelPasswordEntry::IsWhole(edName->text()))
        return;
    host.SendCommand(CM_MCS_SET_LOCK(host.GetDeviceId(), PanelPasswordEntry::BytesOf(edName->text())), true);
    // The disconnect starts from tmClose's tick, after the command has been handed to the host.
    tmClose.SetEnabled(true);
}

void TfmLockSetup::tmCloseTimer()
{
    tmClose.SetEnabled(false);
    host.StartDisconnect();
    CloseWith(mrOk);
}

void TfmLockSetup::btnExitClick()
{
    CloseWith(mrCancel);
}
