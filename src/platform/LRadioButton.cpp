#include "platform/LRadioButton.h"

#include "platform/ControlLook.h"

LRadioButton::LRadioButton(QWidget* parent) : LMarkedButton(parent)
{
    setAutoExclusive(true);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && OnClick)
            OnClick(this);
    });
}

void LRadioButton::SetChecked(bool value)
{
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // An auto-exclusive button refuses to be unchecked; code may still leave a group empty.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void LRadioButton::PaintMark(QPainter& painter, const QRectF& square) const
{
    PaintRadioMark(painter, square, isChecked(), isEnabled());
}
