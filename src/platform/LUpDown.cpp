/*
 * Paints two stacked arrow buttons and steps a clamped position by one per left click. A click
 * first offers the unclamped next position to OnChangingEx; the position moves only if no handler
 * is set or the handler returns true. SetMin, SetMax and SetPosition run no handler.
 */
#include "platform/LUpDown.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

LUpDown::LUpDown(QWidget* parent) : QWidget(parent) {}

void LUpDown::SetMin(int value)
{
    minimum = value;
    maximum = std::max(maximum, minimum);
    // Re-clamping keeps the position inside the new range.
    SetPosition(position);
}

void LUpDown::SetMax(int value)
{
    maximum = value;
    minimum = std::min(minimum, maximum);
    SetPosition(position);
}

void LUpDown::SetPosition(int value)
{
    // The position is only clamped here; no handler runs and nothing is repainted.
    position = std::clamp(value, minimum, maximum);
}

void LUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF upper(0, 0, width(), height() / 2.0);
    const QRectF lower(0, height() / 2.0, width(), height() / 2.0);
    PaintButtonFace(painter, upper.adjusted(0.5, 0.5, -0.5, -0.5), FaceState::Up, isEnabled(), ButtonFamily::Standard, {});
    PaintButtonFace(painter, lower.adjusted(0.5, 0.5, -0.5, -0.5), FaceState::Up, isEnabled(), ButtonFamily::Standard, {});
    // The arrow half-width is a quarter of the smaller of the width and the integer half height; a
    // 16 by 20 widget gives min(16, 10) / 4 = 2.5.
    const double half = std::min(width(), height() / 2) / 4.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? Palette::Text : Palette::DisabledText);
    // The sign flips the triangle: with -1 the base sits below the centre and the tip above it,
    // giving the up arrow.
    for (const auto& [box, sign] : {std::pair{upper, -1.0}, std::pair{lower, 1.0}}) {
        const QPointF c = box.center();
        QPainterPath arrow;
        arrow.moveTo(c.x() - half, c.y() - sign * half / 2);
        arrow.lineTo(c.x() + half, c.y() - sign * half / 2);
        arrow.lineTo(c.x(), c.y() + sign * half / 2);
        arrow.closeSubpath();
        painter.drawPath(arrow);
    }
}

void LUpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press exactly on the middle line counts as Down.
    const Direction direction = event->position().y() < height() / 2.0 ? Direction::Up : Direction::Down;
    // This can be past either end; the handler sees the raw value, and SetPosition clamps it
    // afterwards.
    const int proposed = position + (direction == Direction::Up ? 1 : -1);
    if (OnChangingEx && !OnChangingEx(this, proposed, direction))
        return;
    SetPosition(proposed);
}
