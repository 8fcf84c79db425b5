/*
 * Paints an LED as either a round lamp or a rounded rectangle in its active or inactive colour.
 * Each setter schedules a repaint.
 */
#include "platform/LLed.h"

#include "platform/ControlLook.h"

#include <QLinearGradient>
#include <QPainter>

LLed::LLed(Shape shapeValue, QWidget* parent)
    : QWidget(parent), shape(shapeValue), activeColor(LookColors::LedGreen), inactiveColor(LookColors::LedOff)
{
}

void LLed::SetActive(bool value)
{
    // An unchanged state returns early and skips the repaint.
    if (value == active)
        return;
    active = value;
    update();
}

void LLed::SetActiveColor(const QColor& color)
{
    activeColor = color;
    update();
}

void LLed::SetInactiveColor(const QColor& color)
{
    inactiveColor = color;
    update();
}

void LLed::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (shape == Shape::Round) {
        // Two pixels under the shorter side keeps the lamp inside a non-square widget; a 16 by 20
        // widget gets a 14-pixel lamp.
        const double diameter = std::min(width(), height()) - 2.0;
        PaintLamp(painter, QRectF(rect()).center(), diameter, active, activeColor, inactiveColor);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on whole pixels inside the widget.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor face = active ? activeColor : inactiveColor;
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    // A lit rectangle gets a lighter top; an unlit one gets a darker bottom instead.
    gradient.setColorAt(0, active ? face.lighter(130) : face);
    gradient.setColorAt(1, active ? face : face.darker(110));
    painter.setPen(QPen(face.darker(170), 1.0));
    painter.setBrush(gradient);
    painter.drawRoundedRect(body, 2, 2);
}
