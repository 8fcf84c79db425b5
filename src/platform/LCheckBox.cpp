/*
 * A check box that reports each change of state through OnClick, via the toggled signal, and
 * paints its mark with the shared check-mark drawing.
 */
#include "platform/LCheckBox.h"

#include "platform/ControlLook.h"

LCheckBox::LCheckBox(QWidget* parent) : LMarkedButton(parent)
{
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (OnClick)
            OnClick(this);
    });
}

void LCheckBox::PaintMark(QPainter& painter, const QRectF& square) const
{
    PaintCheckMark(painter, square, isChecked(), isEnabled());
}
