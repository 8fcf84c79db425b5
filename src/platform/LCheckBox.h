#pragma once

#include "platform/LMarkedButton.h"

// A check box. Every change of its state, by a click or from code, runs OnClick; setting the
// state it already has runs nothing.
class LCheckBox : public LMarkedButton {
    Q_OBJECT
public:
    explicit LCheckBox(QWidget* parent = nullptr);

    void SetChecked(bool value) { setChecked(value); }

protected:
    void PaintMark(QPainter& painter, const QRectF& square) const override;
};
