#include "platform/LComboBox.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace {
constexpr double ArrowWidth = 16;
}

LComboBox::LComboBox(QWidget* parent)
    : QComboBox(parent), backColor(ToTColor(Palette::EditBackground)), fontColor(ToTColor(Palette::Text))
{
    setFont(ControlFont());
    setFocusPolicy(Qt::StrongFocus);
    QPalette colors = view()->palette();
    colors.setColor(QPalette::Base, Palette::EditBackground);
    colors.setColor(QPalette::Text, Palette::Text);
    colors.setColor(QPalette::Highlight, Palette::Focus);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    view()->setPalette(colors);
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void LComboBox::SetItemIndex(int index)
{
    setCurrentIndex(index);
}

void LComboBox::SetColor(TColor color)
{
    backColor = color;
    update();
}

void LComboBox::SetFontColor(TColor color)
{
    fontColor = color;
    update();
}

void LComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(hasFocus() ? Palette::Focus : Palette::PanelBorder, 1.0));
    painter.setBrush(ToQColor(backColor));
    painter.drawRoundedRect(body, EditRadius, EditRadius);

    const QColor text = ToQColor(fontColor);
    const QPointF tip(body.right() - ArrowWidth / 2, body.center().y() + 2);
    QPainterPath arrow;
    arrow.moveTo(tip + QPointF(-4, -4));
    arrow.lineTo(tip);
    arrow.lineTo(tip + QPointF(4, -4));
    painter.setPen(QPen(Palette::SecondaryText, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);

    painter.setPen(text);
    painter.setFont(font());
    const QRectF textRect = body.adjusted(5, 0, -ArrowWidth, 0);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, painter.fontMetrics().elidedText(currentText(), Qt::ElideRight, static_cast<int>(textRect.width())));
}

void LComboBox::wheelEvent(QWheelEvent* event)
{
    if (OnMouseWheel) {
        bool handled = false;
        OnMouseWheel(this, event->modifiers(), event->angleDelta().y(), event->position().toPoint(), handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    QComboBox::wheelEvent(event);
}
