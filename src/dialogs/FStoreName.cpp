#include "dialogs/FStoreName.h"

#include "dialogs/PresetListDialog.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "protocol/NameBytes.h"
#include "protocol/PresetListText.h"

TfmStoreName::TfmStoreName(EditorHost& host)
    : EditorForm(host, "fmStoreName", {360, 140}),
      lTitle(AddLabel("lTitle", {16, 20, 72, 20})),
      lblPresetName(AddLabel("lblPresetName", {16, 48, 72, 20})),
      edName(new LEdit(this)),
      btnOK(AddButton("btnOK", {88, 96, 88, 28})),
      bnCancel(AddButton("bnCancel", {192, 96, 88, 28}))
{
    edName->setObjectName("edName");
    edName->setGeometry(96, 18, 240, 24);
    edName->SetMaxLength(static_cast<int>(PresetNameBytes{}.size()));
    edName->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            btnOKClick();
    };
    btnOK->OnClick = [this](QObject*) { btnOKClick(); };
    bnCancel->OnClick = [this](QObject*) { bnCancelClick(); };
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

void TfmStoreName::FormShow()
{
    setWindowTitle(Sid("SID_PST_NAME"));
    lblPresetName->SetCaption(Sid("SID_PST_NAME"));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
    bnCancel->SetCaption(Sid("SID_EXIT_CANCEL"));
    // Typing replaces the name when storing; a recalled preset's name is only shown.
    edName->setEnabled(storeMode);
    if (storeMode) {
        edName->setFocus();
        edName->selectAll();
    }
}

void TfmStoreName::btnOKClick()
{
    const PresetNameBytes name = ToPresetNameBytes(edName->text());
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
