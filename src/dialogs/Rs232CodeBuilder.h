#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/Rs232CodeTypes.h"
#include "protocol/Rs232ControlCode.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

class LCheckBox;
class LComboBox;
class LEdit;
class LGroupBox;

// The control-code builder: the user picks a type, the device ID and the values, and reads the
// code's text, which the box holds as the builder's whole state. It sends nothing. One
// implementation for both languages; the windows differ only in their texts.
class Rs232CodeBuilder : public EditorForm {
    Q_OBJECT
public:
    using Selector = Rs232CodeTypes::Selector;

    Rs232CodeBuilder(EditorHost& host, const QString& formName, Rs232CodeTypes::Language language);

    QString CodeText() const;
    // The list of a selector (not the grid); every list exists, shown or not.
    LComboBox* List(Selector selector) const { return lists.at(selector); }
    std::uint8_t InputMask() const { return inputMask; }

    void cbTypeChange();
    // The handler of every value list and the ID list, as the user's pick runs it.
    void SelectorChange(Selector selector);
    void ckb2In1Click(QObject* sender);

private:
    void FormShow() override;
    void AddList(Selector selector, QWidget* parent, const QRect& geometry);
    // Shows the selector in its row and hides the row's others.
    void ShowInRow(Selector selector);
    void HideRow(int row);
    void WriteField(Rs232ControlCode::Field field, int value);
    void ResetLists(std::initializer_list<Selector> selectors);
    int TypeIndex() const;

    Rs232CodeTypes::Language language;
    LGroupBox* gbCommand;
    LGroupBox* gbParameter;
    LGroupBox* gbMatrix;
    LEdit* edRemoteCtrl;
    std::map<Selector, LComboBox*> lists;
    std::vector<LCheckBox*> inputBoxes;
    std::uint8_t inputMask = 0;
    bool clearingChecks = false;
};
