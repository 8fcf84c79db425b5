/*
 * Exit confirmation with fixed geometry. OK sends the processor a disconnect command, marks the
 * exit as confirmed and closes the main window. Cancel closes the dialog and clears the
 * confirmation.
 */
#include "dialogs/FExit.h"

#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"

TfmExit::TfmExit(EditorHost& host)
    : EditorForm(host, "fmExit", {320, 136}),
      lbExit(AddLabel("lbExit", {16, 24, 288, 24})),
      btnOK(AddButton("btnOK", {56, 80, 96, 28})),
      btnCancel(AddButton("btnCancel", {168, 80, 96, 28}))
{
    lbExit->setAlignment(Qt::AlignCenter);
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    btnCancel->OnClick = [this](QObject*) { btnExitClick(); };
    SetDialogButtons(btnOK, btnCancel);
}

void TfmExit::FormShow()
{
    setWindowTitle(Sid("SID_INFO_TITLE"));
    lbExit->SetCaption(Sid("SID_EXIT_QUIT"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
    btnCancel->SetCaption(Sid("SID_EXIT_CANCEL"));
}

void TfmExit::btnOKClick()
{
    // The disconnect is sent before anything closes, addressed with the current device ID.
    host.SendCommand(CM_MCS_CMD(host.GetDeviceId(), CommandCode::CM_MCS_DISCONNECT), true);
    // The confirmation is set before the main window is asked to close, so it is already true when
    // that close runs.
    host.SetExitConfirmed(true);
    SetModalResult(mrOk);
    host.CloseMainWindow();
}

void TfmExit::btnExitClick()
{
    CloseWith(mrCancel);
    // The flag is cleared after the dialog closes, so a later close of the main window is not
    // taken as confirmed.
    host.SetExitConfirmed(false);
}
