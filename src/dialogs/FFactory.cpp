/*
 * Factory-reset confirmation with fixed geometry. OK asks the host to send the reset and closes
 * with OK. Cancel closes without sending anything.
 */
#include "dialogs/FFactory.h"

#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"

TfmFactory::TfmFactory(EditorHost& host)
    : EditorForm(host, "fmFactory", {360, 120}),
      lbMessage(AddLabel("lbMessage", {16, 20, 328, 40})),
      btnOK(AddButton("btnOK", {80, 76, 88, 28})),
      bnCancel(AddButton("bnCancel", {192, 76, 88, 28}))
{
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    bnCancel->OnClick = [this](QObject*) { bnCancelClick(); };
    SetDialogButtons(btnOK, bnCancel);
}

void TfmFactory::FormShow()
{
    setWindowTitle(Sid("SID_INFO_TITLE"));
    lbMessage->SetCaption(Sid("SID_FACTORY_DEFAULT"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
    bnCancel->SetCaption(Sid("SID_EXIT_CANCEL"));
}

void TfmFactory::btnOKClick()
{
    // The reset is sent before the dialog closes.
    host.SendFactoryReset();
    CloseWith(mrOk);
}

void TfmFactory::bnCancelClick()
{
    CloseWith(mrCancel);
}
