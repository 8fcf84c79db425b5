/*
 * A label that passes Qt's mouse events to optional hooks and keeps its text and background
 * colours in the palette. Mouse tracking is on, so OnMouseMove also runs while no button is held.
 * On release, OnMouseUp runs before OnClick.
 */
#include "platform/LLabel.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QMouseEvent>

LLabel::LLabel(QWidget* parent) : QLabel(parent), fontColor(ToTColor(Palette::Text))
{
    setFont(ControlFont());
    // Puts the default text colour into the palette, because the stored value alone is never
    // drawn.
    SetFontColor(fontColor);
    setMouseTracking(true);
}

void LLabel::SetFontColor(TColor color)
{
    fontColor = color;
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
}

void LLabel::SetColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    // Without auto-fill, QLabel leaves its Window role unpainted, and the colour would not show.
    setAutoFillBackground(true);
}

void LLabel::SetFontSize(int points)
{
    QFont labelFont = font();
    labelFont.setPointSize(points);
    setFont(labelFont);
}

namespace {
Qt::MouseButton HeldButton(Qt::MouseButtons buttons)
{
    // Left is checked first, so holding left and right together reports left.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & button)
            return button;
    return Qt::NoButton;
}
}

void LLabel::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
    QLabel::mousePressEvent(event);
}

void LLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(this, HeldButton(event->buttons()), event->modifiers(), event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void LLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Whether the release is a click is decided before OnMouseUp runs: it counts only for a left
    // release inside the label.
    const bool click = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), event->position().toPoint());
    if (click && OnClick)
        OnClick(this);
    QLabel::mouseReleaseEvent(event);
}

void LLabel::leaveEvent(QEvent* event)
{
    if (OnMouseLeave)
        OnMouseLeave(this);
    QLabel::leaveEvent(event);
}
