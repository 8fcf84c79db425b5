/*
 * Draws a rounded box in the fixed Face colour with a grey border. When a caption is set, it adds
 * a title band in GroupTitleFont and Ink with a rule beneath it. SetCaption stores the text and
 * schedules a repaint.
 */
#include "dialogs/Rs232GroupBox.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QPainter>

namespace {
constexpr double BoxRadius = 4.0;
constexpr int TitleInset = 8;
constexpr TColor Border = 0x909090;
} // namespace

Rs232GroupBox::Rs232GroupBox(QWidget* parent, const QString& name, const QRect& geometry) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(ControlFont());
}

void Rs232GroupBox::SetCaption(const QString& value)
{
    caption = value;
    update();
}

void Rs232GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(Border), 1.0));
    painter.setBrush(ToQColor(Face));
    // The half-pixel inset puts the one-pixel antialiased border on pixel centres, so it is
    // neither blurred nor clipped at the widget's edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), BoxRadius, BoxRadius);
    if (caption.isEmpty())
        return;
    painter.setFont(GroupTitleFont());
    painter.setPen(ToQColor(Ink));
    // The band is the font height plus 6: a 14-pixel font gives 20, with the rule at y 22.5 and
    // inset 8 pixels on each side.
    const int titleHeight = painter.fontMetrics().height() + 6;
    painter.drawText(QRect(TitleInset, 2, width() - 2 * TitleInset, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     caption);
    painter.setPen(QPen(ToQColor(Border), 1.0));
    painter.drawLine(QPointF(TitleInset, titleHeight + 2.5), QPointF(width() - TitleInset, titleHeight + 2.5));
}
