/*
 * A panel drawn as a rounded box in settable face, border and title colours. With a caption, it
 * also draws the title in the group title font across the top strip, inset 8 px from each side,
 * and a line under it on the row that TitleLineRow reports.
 */
#include "platform/LGroupBox.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr double BoxRadius = 4.0;
constexpr int TitleInset = 8;
constexpr int TitleTop = 2;
constexpr int TitlePadding = 3;
} // namespace

LGroupBox::LGroupBox(QWidget* parent)
    : QWidget(parent), faceColor(Palette::Panel), borderColor(Palette::PanelBorder), titleColor(Palette::PanelTitle)
{
    setFont(ControlFont());
}

void LGroupBox::SetColors(const QColor& face, const QColor& border, const QColor& title)
{
    faceColor = face;
    borderColor = border;
    titleColor = title;
    update();
}

void LGroupBox::SetCaption(const QString& value)
{
    caption = value;
    update();
}

int LGroupBox::CaptionWidth() const
{
    // The title is inset from both sides; a 200 px wide box gives 184 px.
    return width() - 2 * TitleInset;
}

int LGroupBox::TitleLineRow() const
{
    return TitleTop + TitleHeight();
}

int LGroupBox::TitleHeight() const
{
    // The title font's height plus 3 px above and 3 px below; with a 14 px font the strip is 20
    // px, and TitleLineRow returns 22.
    return QFontMetrics(GroupTitleFont()).height() + 2 * TitlePadding;
}

void LGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(borderColor, 1.0));
    painter.setBrush(faceColor);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), BoxRadius, BoxRadius);
    if (caption.isEmpty())
        return;
    const int titleHeight = TitleHeight();
    painter.setFont(GroupTitleFont());
    painter.setPen(titleColor);
    painter.drawText(QRect(TitleInset, TitleTop, CaptionWidth(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter.setPen(QPen(borderColor, 1.0));
    // Shifting half a pixel down puts the 1 px line on the whole pixel row TitleTop + titleHeight.
    const double line = TitleTop + titleHeight + 0.5;
    painter.drawLine(QPointF(TitleInset, line), QPointF(width() - TitleInset, line));
}
