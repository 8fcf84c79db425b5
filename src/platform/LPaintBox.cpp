/*
 * Creates a painter on each repaint and passes it to OnPaint; with no handler set, nothing is
 * drawn.
 */
#include "platform/LPaintBox.h"

#include <QPainter>

LPaintBox::LPaintBox(QWidget* parent) : QWidget(parent) {}

void LPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(this, painter);
}
