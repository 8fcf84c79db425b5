/*
 * Paints a filled figure, either a plain rectangle or an outlined rounded rectangle, and takes no
 * mouse input. Each setter schedules a repaint.
 */
#include "platform/LShape.h"

#include "platform/Colors.h"

#include <QPainter>

namespace {

constexpr qreal CornerRadius = 4;

} // namespace

LShape::LShape(QWidget* parent)
    : QWidget(parent), brushColor(ToTColor(Palette::Panel)), penColor(ToTColor(Palette::PanelBorder))
{
    // Mouse events pass to the widgets underneath, so the shape can sit behind labels without
    // taking their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LShape::SetFigure(Figure value)
{
    figure = value;
    update();
}

void LShape::SetBrushColor(TColor value)
{
    brushColor = value;
    update();
}

void LShape::SetPenColor(TColor value)
{
    penColor = value;
    update();
}

void LShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (figure == Figure::Rectangle) {
        // A plain rectangle is filled edge to edge with no outline, so the pen colour has no
        // effect here.
        painter.fillRect(rect(), ToQColor(brushColor));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(penColor), 1));
    painter.setBrush(ToQColor(brushColor));
    // The half-pixel inset keeps the 1-pixel antialiased outline inside the widget and sharp.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
}
