/*
 * A combo box drawn by hand: a rounded field in its own colours, with a down arrow and the chosen
 * item's trimmed, elided text. The popup list is styled lazily. The font set in the constructor
 * bypasses QComboBox's font handling, and the first showPopup replays that font change and gives
 * the list the editor palette. OnChange follows only the user-driven activated signal, and
 * OnMouseWheel can take the wheel before QComboBox sees it.
 */
#include "platform/LComboBox.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace {
constexpr double ArrowWidth = 14;
constexpr double TextInset = 4;
}

LComboBox::LComboBox(QWidget* parent)
    : QComboBox(parent), backColor(ToTColor(Palette::EditBackground)), fontColor(ToTColor(Palette::Text))
{
    // The flag makes changeEvent skip QComboBox's handling of this first font change; DressPopup
    // replays that change before the list first opens.
    settingFirstFont = true;
    setFont(ControlFont());
    settingFirstFont = false;
    setFocusPolicy(Qt::StrongFocus);
    // activated fires only for user choices, so SetItemIndex and setCurrentIndex never run
    // OnChange.
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void LComboBox::showPopup()
{
    // Dressing runs once, just before the first opening, so only lists the user opens pay for
    // being built in the control font.
    if (!popupDressed)
        DressPopup();
    QComboBox::showPopup();
}

void LComboBox::changeEvent(QEvent* event)
{
    // QComboBox builds its whole popup list on a font change; a window holds a great many combo
    // boxes whose lists are never opened, so the list takes the first font when it first opens.
    if (event->type() == QEvent::FontChange && settingFirstFont) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void LComboBox::DressPopup()
{
    popupDressed = true;
    QEvent fontChange(QEvent::FontChange);
    // Replays the font change that the constructor skipped, this time through QComboBox's own
    // handler, so the list takes the font.
    QComboBox::changeEvent(&fontChange);
    QPalette colors = view()->palette();
    colors.setColor(QPalette::Base, Palette::EditBackground);
    colors.setColor(QPalette::Text, Palette::Text);
    colors.setColor(QPalette::Highlight, Palette::Focus);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    view()->setPalette(colors);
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

QRectF LComboBox::TextRect() const
{
    // Insets the text 4 px on the left and by the arrow's 14 px on the right; a 100 px wide box
    // gives 100 - 4.5 - 14.5 = 81 px for the text.
    return QRectF(rect()).adjusted(0.5 + TextInset, 0.5, -0.5 - ArrowWidth, -0.5);
}

int LComboBox::TextWidth() const
{
    return static_cast<int>(TextRect().width());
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
    // The arrow tip sits centred in the 14 px strip at the right, 2 px below the middle; its two
    // arms rise 3.5 px to each side.
    const QPointF tip(body.right() - ArrowWidth / 2 - 1, body.center().y() + 2);
    QPainterPath arrow;
    arrow.moveTo(tip + QPointF(-3.5, -3.5));
    arrow.lineTo(tip);
    arrow.lineTo(tip + QPointF(3.5, -3.5));
    painter.setPen(QPen(Palette::SecondaryText, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);

    painter.setPen(text);
    painter.setFont(font());
    // Item texts may carry blanks as padding; the face has its own.
    const QString shown = painter.fontMetrics().elidedText(currentText().trimmed(), Qt::ElideRight, TextWidth());
    painter.drawText(TextRect(), Qt::AlignVCenter | Qt::AlignLeft, shown);
}

void LComboBox::wheelEvent(QWheelEvent* event)
{
    if (OnMouseWheel) {
        bool handled = false;
        OnMouseWheel(this, event->modifiers(), event->angleDelta().y(), event->position().toPoint(), handled);
        // A handled wheel is accepted and not passed on, so QComboBox never steps the selection;
        // otherwise QComboBox handles the wheel as usual.
        if (handled) {
            event->accept();
            return;
        }
    }
    QComboBox::wheelEvent(event);
}
