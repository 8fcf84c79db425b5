/*
 * Shows one message. The label is centred and starts with a fixed text until SetMessage replaces
 * it. FormShow sets only the title and the button caption, so a message set before showing is
 * kept. OK closes with OK.
 */
#include "dialogs/FInformation.h"

#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"

TfmInformation::TfmInformation(EditorHost& host)
    : EditorForm(host, "fmInformation", {320, 136}),
      lbMessage(AddLabel("lbMessage", {16, 24, 288, 24})),
      btnOK(AddButton("btnOK", {112, 80, 96, 28}))
{
    lbMessage->setAlignment(Qt::AlignCenter);
    // This is the text shown if no caller sets a message.
    lbMessage->SetCaption(QStringLiteral("You Must Connect First !!"));
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    // The single OK button is given for both of SetDialogButtons' roles.
    SetDialogButtons(btnOK, btnOK);
}

void TfmInformation::SetMessage(const QString& text)
{
    // Only the label changes, and the window's size stays fixed.
    lbMessage->SetCaption(text);
}

QString TfmInformation::GetMessage() const
{
    return lbMessage->GetCaption();
}

void TfmInformation::FormShow()
{
    setWindowTitle(Sid("SID_INFO_TITLE"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
}

void TfmInformation::btnOKClick()
{
    CloseWith(mrOk);
}
