// The plot's mouse events, handed to its owner.

#include "controls/LMyFFTDrawPhase.h"

#include <QMouseEvent>

void LMyFFTDrawPhase::mousePressEvent(QMouseEvent* event)
{
    heldButton = event->button();
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void LMyFFTDrawPhase::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(this, Qt::NoButton, event->modifiers(), event->position().toPoint());
}

void LMyFFTDrawPhase::mouseReleaseEvent(QMouseEvent* event)
{
    heldButton = Qt::NoButton;
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
}

void LMyFFTDrawPhase::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    const Qt::MouseButton button = std::exchange(heldButton, Qt::NoButton);
    if (button != Qt::NoButton && OnMouseUp)
        OnMouseUp(this, button, Qt::NoModifier, {});
}
