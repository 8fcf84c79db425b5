#pragma once

class QApplication;

// Gives every Qt widget the editor shows (menus, list popups, message boxes, file dialogs, scroll
// bars) the dark look of the windows we draw: one style (Fusion), the look's palette and control
// font, and Qt's own file dialog, which follows them where a platform dialog would not.
void ApplyApplicationLook(QApplication& application);

// Qt's own texts (standard buttons, file dialog labels) in Simplified Chinese, or Qt's default
// English; switchable while the program runs.
void UseQtChineseTexts(bool chinese);
