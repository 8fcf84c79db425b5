#pragma once

#include <QString>

#include <functional>

class LEdit;
class QWidget;

// An entry box for a small whole number, as the ID and address dialogs use it: digits only,
// at most `maxDigits` of them, everything selected when clicked, and the text corrected by
// `correct` when the focus leaves or Enter is pressed.
LEdit* MakeNumberBox(QWidget* parent, const QString& name, int maxDigits,
                     std::function<QString(const QString&)> correct);
