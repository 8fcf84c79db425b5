/*
 * Builds the About window: three labels with the program title, the editor version and a year, and
 * an OK button that closes it with mrOk.
 */
#include "dialogs/FAbout.h"

#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "protocol/EditorConstants.h"

TfmAbout::TfmAbout(EditorHost& host)
    : EditorForm(host, "fmAbout", {400, 168}),
      btnOK(AddButton("btnOK", {152, 120, 96, 28}))
{
    AddLabel("ProductName", {24, 24, 352, 20})
        ->SetCaption(QStringLiteral("Product Name : ") + QString::fromLatin1(EditorConstants::ProgramTitle));
    AddLabel("Version", {24, 52, 352, 20})
        ->SetCaption(QStringLiteral("Version : ") + QString::fromLatin1(EditorConstants::EditorVersion));
    AddLabel("Copyright", {24, 80, 352, 20})->SetCaption(QStringLiteral("2024"));
    btnOK->OnClick = [this](QObject*) { CloseWith(mrOk); };
    // OK is both the default and the cancel button, so Enter, Escape and the window manager's
    // close all press it.
    SetDialogButtons(btnOK, btnOK);
}

void TfmAbout::FormShow()
{
    setWindowTitle(Sid("SID_ABOUT"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
}
