/*
 * Gives every drawn button its shared input handling: a left press marks it pressed, and a left
 * release inside the widget ends the press and runs the subclass's Click. Space runs Click at
 * once, with no pressed face in between. The hover and pressed flags feed PointerFace, which
 * subclasses read when they paint, and the setters only store a value and repaint.
 */
#include "platform/LButtonBase.h"

#include "platform/Colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

LButtonBase::LButtonBase(QWidget* parent) : QWidget(parent), fontColor(ToTColor(Palette::Text))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setFont(ControlFont());
}

void LButtonBase::SetCaption(const QString& value)
{
    caption = value;
    update();
}

void LButtonBase::SetFontColor(TColor color)
{
    fontColor = color;
    update();
}

QSize LButtonBase::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The caption's advance plus 20 px of side room, and the font height plus 10 px; a 60 px
    // caption in a 15 px high font asks for 80 by 25.
    return {metrics.horizontalAdvance(caption) + 20, metrics.height() + 10};
}

FaceState LButtonBase::PointerFace() const
{
    // Pressed wins over hot, so a button held while the pointer leaves still shows Down; a
    // disabled button under the pointer shows Up.
    if (pressed)
        return FaceState::Down;
    return hovered && isEnabled() ? FaceState::Hot : FaceState::Up;
}

void LButtonBase::PaintFocusRing(QPainter& painter) const
{
    if (!hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Palette::Focus, 1.0));
    painter.setBrush(Qt::NoBrush);
    // The 1.5 px inset puts the 1 px pen on whole pixels inside the widget, so the ring is not
    // clipped at the edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), ButtonRadius, ButtonRadius);
    painter.restore();
}

void LButtonBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    update();
}

void LButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that no left press on this button began is ignored.
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    pressed = false;
    update();
    // Releasing outside the widget cancels the press: the face goes up, but Click does not run.
    if (rect().contains(event->position().toPoint()))
        Click();
}

void LButtonBase::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is skipped, so holding Space clicks once; keys other than Space go on to
    // QWidget.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LButtonBase::enterEvent(QEnterEvent*)
{
    hovered = true;
    update();
}

void LButtonBase::leaveEvent(QEvent*)
{
    hovered = false;
    update();
}
