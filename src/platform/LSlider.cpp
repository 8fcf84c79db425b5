/*
 * Implements a slider whose position stays clamped to minimum..maximum, with SliderTrack
 * converting between position and pixels along the travel. Every change of position goes through
 * SetPosition, which clamps it, repaints and runs OnChange only on a real change; mouse presses,
 * drags, the wheel and keys all call it. A press on the thumb starts a drag that lasts until
 * release, while a press elsewhere on the track moves one page toward the press. Painting draws
 * the groove, then the filled part up to the thumb's centre, then the thumb and its focus ring.
 */
#include "platform/LSlider.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr double GrooveWidth = 4.0;
constexpr double FillOpacity = 0.6;

} // namespace

LSlider::LSlider(Qt::Orientation orientationValue, QWidget* parent)
    : QWidget(parent), orientation(orientationValue), familyColor(Palette::Focus)
{
    setFocusPolicy(Qt::StrongFocus);
}

void LSlider::SetOrientation(Qt::Orientation value)
{
    orientation = value;
    update();
}

void LSlider::SetMin(int value)
{
    minimum = value;
    // Raising the minimum above the maximum lifts the maximum to match, so the range is never
    // empty.
    maximum = std::max(maximum, minimum);
    ClampPosition();
}

void LSlider::SetMax(int value)
{
    maximum = value;
    minimum = std::min(minimum, maximum);
    ClampPosition();
}

// The repaint comes first because SetPosition returns early when the clamped position is
// unchanged, yet the thumb still moves on screen under a new range.
void LSlider::ClampPosition()
{
    update();
    SetPosition(position);
}

void LSlider::SetPosition(int value)
{
    // With a range of 0..10, a value of 14 becomes 10 and a value of -3 becomes 0.
    value = std::clamp(value, minimum, maximum);
    if (value == position)
        return;
    position = value;
    update();
    if (OnChange)
        OnChange(this);
}

void LSlider::SetPageSize(int value)
{
    // Page steps of 0 or below become 1, so a page click always moves the slider.
    pageSize = std::max(1, value);
}

void LSlider::SetThumb(Thumb value)
{
    thumb = value;
    update();
}

void LSlider::SetFamilyColor(const QColor& color)
{
    familyColor = color;
    update();
}

QSize LSlider::sizeHint() const
{
    return orientation == Qt::Horizontal ? QSize(160, ThumbWidth + 4) : QSize(ThumbWidth + 4, 160);
}

SliderTrack LSlider::Track() const
{
    const bool vertical = orientation == Qt::Vertical;
    // The travel length is the height for a vertical slider and the width for a horizontal one.
    return SliderTrack{vertical ? height() : width(), ThumbLength, minimum, maximum, vertical};
}

double LSlider::AlongTravel(const QPointF& point) const
{
    return orientation == Qt::Vertical ? point.y() : point.x();
}

QRectF LSlider::ThumbRect() const
{
    // SliderTrack gives the thumb's leading pixel along the travel; across the travel the thumb is
    // centred.
    const int start = Track().ThumbStart(position);
    if (orientation == Qt::Vertical)
        return QRectF((width() - ThumbWidth) / 2.0, start, ThumbWidth, ThumbLength);
    return QRectF(start, (height() - ThumbWidth) / 2.0, ThumbLength, ThumbWidth);
}

void LSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    const bool vertical = orientation == Qt::Vertical;
    const QRectF thumbRect = ThumbRect();
    const double half = ThumbLength / 2.0;

    // The groove is inset by half a thumb length at each end, so its ends match the thumb centre
    // at minimum and at maximum.
    QRectF groove = vertical ? QRectF((width() - GrooveWidth) / 2.0, half, GrooveWidth, height() - 2 * half)
                             : QRectF(half, (height() - GrooveWidth) / 2.0, width() - 2 * half, GrooveWidth);
    painter.setPen(QPen(Palette::PanelBorder, 1.0));
    painter.setBrush(Palette::EditBackground);
    painter.drawRoundedRect(groove.adjusted(-0.5, -0.5, 0.5, 0.5), 2, 2);

    // The filled part runs from the minimum's end to the thumb.
    QRectF filled = groove;
    // In a vertical slider the minimum lies at the bottom, so the fill runs up from the bottom to
    // the thumb centre.
    if (vertical)
        filled.setTop(thumbRect.center().y());
    else
        filled.setRight(thumbRect.center().x());
    QColor fill = familyColor;
    fill.setAlphaF(FillOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(filled, 2, 2);

    // The Blue thumb uses the focus colour; any other value uses the standard thumb face.
    const QColor face = thumb == Thumb::Blue ? Palette::Focus : LookColors::ThumbFace;
    QLinearGradient gradient(thumbRect.topLeft(), vertical ? thumbRect.bottomLeft() : thumbRect.topRight());
    gradient.setColorAt(0, face.lighter(112));
    gradient.setColorAt(1, face.darker(112));
    painter.setPen(QPen(face.darker(170), 1.0));
    painter.setBrush(gradient);
    painter.drawRoundedRect(thumbRect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(QPen(face.darker(230), 1.0));
    if (vertical)
        painter.drawLine(QPointF(thumbRect.left() + 3, thumbRect.center().y()), QPointF(thumbRect.right() - 3, thumbRect.center().y()));
    else
        painter.drawLine(QPointF(thumbRect.center().x(), thumbRect.top() + 3), QPointF(thumbRect.center().x(), thumbRect.bottom() - 3));
    if (hasFocus()) {
        painter.setPen(QPen(Palette::Focus, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(thumbRect.adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
    }
}

void LSlider::mousePressEvent(QMouseEvent* event)
{
    // The handler sees every button before the slider filters for the left one.
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() != Qt::LeftButton)
        return;
    const QRectF thumbRect = ThumbRect();
    const double along = AlongTravel(event->position());
    // The offset records where in the thumb the grab landed, so the thumb does not jump to centre
    // on the cursor at the first move.
    if (thumbRect.contains(event->position())) {
        dragging = true;
        dragOffset = along - AlongTravel(thumbRect.center());
        return;
    }
    // A click beside the thumb moves one page toward the click.
    const bool towardMaximum = (along < AlongTravel(thumbRect.center())) == (orientation == Qt::Vertical);
    SetPosition(towardMaximum ? position + pageSize : position - pageSize);
}

void LSlider::mouseMoveEvent(QMouseEvent* event)
{
    // The cursor minus the grab offset gives the thumb centre, which SliderTrack turns into a
    // position; SetPosition then clamps it.
    if (dragging)
        SetPosition(Track().PositionAt(AlongTravel(event->position()) - dragOffset));
}

void LSlider::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

void LSlider::wheelEvent(QWheelEvent* event)
{
    // One standard wheel notch is 120 units and moves one step; smaller deltas truncate to 0 and
    // move nothing.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        SetPosition(position + steps);
    // The wheel event is accepted even without a move, so it does not scroll a parent.
    event->accept();
}

void LSlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    // Up and Right both raise the position, matching the maximum at the top or right.
    case Qt::Key_Right:
        SetPosition(position + 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        SetPosition(position - 1);
        break;
    case Qt::Key_PageUp:
        SetPosition(position + pageSize);
        break;
    case Qt::Key_PageDown:
        SetPosition(position - pageSize);
        break;
    case Qt::Key_Home:
        SetPosition(minimum);
        break;
    case Qt::Key_End:
        SetPosition(maximum);
        break;
    default:
        // Other keys go to QWidget, so a parent can still receive them.
        QWidget::keyPressEvent(event);
    }
}
