/*
 * Confirms an EQ reset. OK hides the dialog, asks the host to reset the EQ of the channel last
 * given to SetChannel and closes with mrOk. Cancel closes with mrCancel and resets nothing.
 */
#include "dialogs/FPeqRst.h"

#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"

TfmPeqRst::TfmPeqRst(EditorHost& host)
    : EditorForm(host, "fmPeqRst", {360, 120}),
      lbReset(AddLabel("lbReset", {16, 20, 328, 40})),
      btnOK(AddButton("btnOK", {80, 76, 88, 28})),
      btnCancel(AddButton("btnCancel", {192, 76, 88, 28}))
{
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    btnCancel->OnClick = [this](QObject*) { btnExitClick(); };
    SetDialogButtons(btnOK, btnCancel);
}

void TfmPeqRst::FormShow()
{
    setWindowTitle(Sid("SID_PEQRST"));
    lbReset->SetCaption(Sid("SID_PEQRST_RESET"));
    btnOK->SetCaption(Sid("SID_PEQRST_OK"));
    btnCancel->SetCaption(Sid("SID_PEQRST_CANCEL"));
}

void TfmPeqRst::btnOKClick()
{
    // Out of sight before the reset, which redraws the channel behind it.
    hide();
    // channel keeps its value after the dialog closes, so a later OK without a new SetChannel
    // resets the same channel.
    host.ResetChannelEq(channel);
    CloseWith(mrOk);
}

void TfmPeqRst::btnExitClick()
{
    CloseWith(mrCancel);
}
