#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/Commands.h"

#include <string>

class QPlainTextEdit;
class TfmStoreName;

// The list of presets with their names that the store and recall dialogs show: rows of
// 27 bytes (key, 14 name bytes, CR LF) in the processor's text encoding.
class PresetListDialog : public EditorForm {
    Q_OBJECT
public:
    // Replaces the 14 name bytes of the row; a row the list does not hold is ignored.
    void SetPresetName(int row, const PresetNameBytes& name);
    const std::string& PresetListText() const { return listText; }

    void SetNameDialog(TfmStoreName& dialog) { nameDialog = &dialog; }
    // A row picked, counted as the list control counts them (1 is the first preset, below the
    // title row): the name dialog opens over the list for that preset.
    void vledPresetNameSelectCell(int gridRow);
    void CloseList() { CloseWith(mrOk); }

protected:
    // firstNumber: the preset number of the first row.
    PresetListDialog(EditorHost& host, const QString& formName, const char* titleKey, std::string initialText,
                     int firstNumber, bool storeMode);
    void FormShow() override;

private:
    void ShowList();

    const char* titleKey;
    std::string listText;
    int firstNumber;
    bool storeMode;
    bool showingList = false;
    TfmStoreName* nameDialog = nullptr;
    LLabel* lPresetSelect;
    QPlainTextEdit* vledPresetName;
};
