#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/Commands.h"

class LEdit;
class PresetListDialog;

// The preset-name dialog, shown over a preset list for the row picked there: in store mode it
// takes a new name and stores the current settings under it, in recall mode it shows the name
// and recalls the preset.
class TfmStoreName : public EditorForm {
    Q_OBJECT
public:
    explicit TfmStoreName(EditorHost& host);

    // The lists the dialog closes and renames; set once both exist.
    void SetLists(PresetListDialog& storeList, PresetListDialog& recallList);

    // A picked row: its title ("U03 : "), its 14 name bytes and what OK then does.
    void SetTitle(const QString& title);
    void SetName(const PresetNameBytes& name);
    void SetPresetIndex(int index) { presetIndex = index; }
    void SetStoreMode(bool flag) { storeMode = flag; }
    // Shows the dialog over the list the row was picked in and gives it the keyboard. It is a
    // window of that list, so the list's modal run does not block it and the list stays
    // usable for another pick.
    void ShowOver(QWidget& list);
    int GetPresetIndex() const { return presetIndex; }
    bool IsStoreMode() const { return storeMode; }

    void btnOKClick();
    void bnCancelClick();
    // Store mode: the name is focused and selected, so that typing replaces it; recall mode:
    // the name is only shown.
    void FormActivate() override;

protected:
    void FormShow() override;

private:
    LLabel* lTitle;
    LLabel* lblPresetName;
    LEdit* edName;
    LBitmapButton* btnOK;
    LBitmapButton* bnCancel;
    PresetListDialog* storeList = nullptr;
    PresetListDialog* recallList = nullptr;
    int presetIndex = 0;
    bool storeMode = false;
};
