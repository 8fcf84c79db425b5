/*
 * Lays out and paints a check-style control: the subclass's mark in a square at the left, then the
 * caption, with Qt's checkable button handling state and clicks. Subclasses supply only PaintMark,
 * which paints into the square that paintEvent hands it.
 */
#include "platform/LMarkedButton.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QPainter>

namespace {
constexpr int CaptionGap = 6;
}

LMarkedButton::LMarkedButton(QWidget* parent) : QAbstractButton(parent), fontColor(ToTColor(Palette::Text))
{
    setCheckable(true);
    setFont(ControlFont());
}

void LMarkedButton::SetFontColor(TColor color)
{
    fontColor = color;
    update();
}

QSize LMarkedButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The width is the mark, the gap and the caption advance plus 2 pixels; the height is the
    // taller of the mark and the text line plus 4.
    return {static_cast<int>(MarkSide) + CaptionGap + metrics.horizontalAdvance(text()) + 2,
            std::max(static_cast<int>(MarkSide), metrics.height()) + 4};
}

bool LMarkedButton::hitButton(const QPoint& position) const
{
    // The whole widget counts as a hit, so a click on the caption checks the button too.
    return rect().contains(position);
}

int LMarkedButton::CaptionWidth() const
{
    // A caption wider than this is clipped by the text rectangle in paintEvent.
    return static_cast<int>(width() - MarkSide - CaptionGap);
}

void LMarkedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintMark(painter, QRectF(0.5, (height() - MarkSide) / 2.0, MarkSide, MarkSide));
    painter.setPen(isEnabled() ? ToQColor(fontColor) : Palette::DisabledText);
    painter.setFont(font());
    painter.drawText(QRectF(MarkSide + CaptionGap, 0, CaptionWidth(), height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}
