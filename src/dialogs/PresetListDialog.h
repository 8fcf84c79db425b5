#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/Commands.h"

#include <QPointer>

#include <string>

class QTableWidget;
class TfmStoreName;

// The list of presets with their names that the store and recall dialogs show, in two columns
// (key, name) under a title row. The editor's record of the names is the list text: rows of
// 27 bytes (key, 14 name bytes, CR LF) in the processor's text encoding.
class PresetListDialog : public EditorForm {
    Q_OBJECT
public:
    ~PresetListDialog() override;

    // Replaces the 14 name bytes of the row; a row the list does not hold is ignored.
    void SetPresetName(int row, const PresetNameBytes& name);
    const std::string& PresetListText() const { return listText; }

    void SetNameDialog(TfmStoreName& dialog);
    // A row picked, counted as the list's grid counts them (0 is the title row, 1 the first
    // preset): the name dialog opens over the list for that preset, or turns to it when open.
    void vledPresetNameSelectCell(int gridRow);
    void bnCancelClick();
    void CloseList() { CloseWith(mrOk); }

protected:
    // firstNumber: the preset number of the first row.
    PresetListDialog(EditorHost& host, const QString& formName, const char* titleKey, std::string initialText,
                     int firstNumber, bool storeMode);
    void FormShow() override;
    EditorForm* KeyboardTaker() override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRow(int row);
    // The name dialog is open over this list.
    bool NameDialogOpen() const;

    const char* titleKey;
    std::string listText;
    int firstNumber;
    bool storeMode;
    QPointer<TfmStoreName> nameDialog;
    LLabel* lPresetSelect;
    QTableWidget* vledPresetName;
    LBitmapButton* bnCancel;
};
