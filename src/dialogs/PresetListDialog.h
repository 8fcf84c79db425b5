#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/Commands.h"

#include <string>

class QPlainTextEdit;

// The list of presets with their names that the store and recall dialogs show: rows of
// 27 bytes (key, 14 name bytes, CR LF) in the processor's text encoding.
class PresetListDialog : public EditorForm {
    Q_OBJECT
public:
    // Replaces the 14 name bytes of the row; a row the list does not hold is ignored.
    void SetPresetName(int row, const PresetNameBytes& name);
    const std::string& PresetListText() const { return listText; }

protected:
    PresetListDialog(EditorHost& host, const QString& formName, const char* titleKey, std::string initialText);
    void FormShow() override;

private:
    void ShowList();

    const char* titleKey;
    std::string listText;
    LLabel* lPresetSelect;
    QPlainTextEdit* vledPresetName;
};
