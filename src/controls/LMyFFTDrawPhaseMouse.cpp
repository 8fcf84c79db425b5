// The plot's mouse events, handed to its owner.

#include "controls/LMyFFTDrawPhase.h"

#include <QEvent>
#include <QMouseEvent>

#include <utility>

// The release of a button can go elsewhere (a popup or another window took the mouse meanwhile)
// and never come here: a press of the held button again, or a press or move without it, reports
// that release first. Without mouse tracking only the next press can tell.
void LMyFFTDrawPhase::mousePressEvent(QMouseEvent* event)
{
    const bool pressedAgain = event->button() == heldButton;
    if (heldButton != Qt::NoButton && (pressedAgain || !(event->buttons() & heldButton)))
        ReportLostRelease(event->position().toPoint());
    heldButton = event->button();
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
}

void LMyFFTDrawPhase::mouseMoveEvent(QMouseEvent* event)
{
    if (heldButton != Qt::NoButton && !(event->buttons() & heldButton))
        ReportLostRelease(event->position().toPoint());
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
    ReportLostRelease({});
    ReleasePixels();
}

// The window losing activation (a dialog, another program) takes the mouse grab with it; the
// release would never come here. The window hands this event down to its shown children.
bool LMyFFTDrawPhase::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        ReportLostRelease({});
    return QWidget::event(event);
}

void LMyFFTDrawPhase::ReportLostRelease(QPoint position)
{
    const Qt::MouseButton button = std::exchange(heldButton, Qt::NoButton);
    if (button != Qt::NoButton && OnMouseUp)
        OnMouseUp(this, button, Qt::NoModifier, position);
}
