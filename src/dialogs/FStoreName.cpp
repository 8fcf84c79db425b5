/*
 * Runs the preset-name dialog: the owner sets the row's title, name, index and mode, then ShowOver
 * opens it over the list the row was picked in. OK turns the edited text into name bytes, closes
 * the dialog and that list, and asks the host to recall or store the preset; a store also renames
 * the row in both lists.
 */
#include "dialogs/FStoreName.h"

#include "dialogs/PresetDialogsLayout.h"
#include "dialogs/PresetListDialog.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/NameBytes.h"
#include "protocol/PresetListText.h"

namespace Layout = PresetDialogsLayout;

TfmStoreName::TfmStoreName(EditorHost& host)
    : EditorForm(host, "fmStoreName", Layout::NameClient),
      lTitle(AddLabel("lTitle", Layout::NameKey)),
      lblPresetName(AddLabel("lblPresetName", Layout::NameHeading)),
      edName(AddNameEdit(Layout::NameEdit, static_cast<int>(PresetNameBytes{}.size()), [this] { btnOKClick(); })),
      btnOK(AddButton("btnOK", Layout::NameOk)),
      bnCancel(AddButton("bnCancel", Layout::NameCancel))
{
    RemoveCloseBox();
    // The input method starts closed, in Latin input, and the user may still open it for a
    // Chinese name.
    edName->setInputMethodHints(Qt::ImhPreferLatin);
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    bnCancel->OnClick = [this](QObject*) { bnCancelClick(); };
    SetDialogButtons(btnOK, bnCancel);
}

void TfmStoreName::SetLists(PresetListDialog& store, PresetListDialog& recall)
{
    storeList = &store;
    recallList = &recall;
}

void TfmStoreName::SetTitle(const QString& title)
{
    lTitle->SetCaption(title);
}

void TfmStoreName::SetName(const PresetNameBytes& name)
{
    edName->setText(PresetNameForEditing(name));
}

void TfmStoreName::ShowOver(QWidget& list)
{
    if (parentWidget() != &list)
        setParent(&list, windowFlags());
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TfmStoreName::FormShow()
{
    setWindowTitle(Sid("SID_PST_NAME"));
    lblPresetName->SetCaption(Sid("SID_PST_NAME"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
    bnCancel->SetCaption(Sid("SID_EXIT_CANCEL"));
}

void TfmStoreName::FormActivate()
{
    edName->setEnabled(storeMode);
    if (!storeMode) {
        btnOK->setFocus();
        return;
    }
    edName->setFocus();
    edName->selectAll();
}

void TfmStoreName::btnOKClick()
{
    const PresetNameBytes name = ToPresetNameBytes(edName->text());
    // Writing the converted bytes back makes the edit show the name as it will be stored.
    SetName(name);
    PresetListDialog* list = storeMode ? storeList : recallList;
    CloseWith(mrOk);
    if (list)
        list->CloseList();
    if (!storeMode) {
        host.RecallPreset(presetIndex);
        return;
    }
    host.StorePreset(presetIndex, name);
    // The lists are the editor's record of the names, so they change offline as well.
    if (recallList)
        recallList->SetPresetName(presetIndex + 1, name);
    if (storeList)
        storeList->SetPresetName(presetIndex, name);
}

void TfmStoreName::bnCancelClick()
{
    CloseWith(mrCancel);
}
