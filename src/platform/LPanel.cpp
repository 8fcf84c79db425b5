/*
 * Fills its area with its colour, then draws an optional 1-pixel border and a centred caption over
 * the fill; each setter schedules a repaint.
 */
#include "platform/LPanel.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QPainter>

LPanel::LPanel(QWidget* parent) : QWidget(parent), color(ToTColor(Palette::Panel))
{
    setFont(ControlFont());
}

void LPanel::SetCaption(const QString& value)
{
    caption = value;
    update();
}

void LPanel::SetColor(TColor value)
{
    color = value;
    update();
}

void LPanel::SetBorder(bool value)
{
    border = value;
    update();
}

void LPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color));
    if (border) {
        painter.setPen(Palette::PanelBorder);
        // Shrinking by one pixel keeps the right and bottom border lines inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // An empty caption skips the text pass.
    if (!caption.isEmpty()) {
        painter.setPen(Palette::Text);
        painter.drawText(rect(), Qt::AlignCenter, caption);
    }
}
