#pragma once

#include "platform/LMarkedButton.h"

// A radio button; the radio buttons of one parent form a group. Checking one, by a click or from
// code, unchecks the others and runs its OnClick; a button that was already checked runs nothing.
// Code may also uncheck a button, which leaves its group with none checked.
class LRadioButton : public LMarkedButton {
    Q_OBJECT
public:
    explicit LRadioButton(QWidget* parent = nullptr);

    void SetChecked(bool value);

protected:
    void PaintMark(QPainter& painter, const QRectF& square) const override;
};
