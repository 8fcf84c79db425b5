/*
 * A line edit without Qt's frame that paints its own rounded box, in its own background colour,
 * under the text QLineEdit draws on a transparent base. A validator caps the length the user can
 * type. The key, focus-out and mouse-press handlers call the optional event hooks around Qt's own
 * handling.
 */
#include "platform/LEdit.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

namespace {

// With Qt's own 2 px the text stands 4 px inside the border, as far as the corners are round,
// which lets the narrow value boxes hold their widest values ("+20.0dB" in 56 px).
constexpr int TextMargin = 2;

// Refuses typing beyond the length; QLineEdit's own limit would also cut texts set from code.
class MaxLengthValidator : public QValidator {
public:
    MaxLengthValidator(int maxLength, QObject* parent) : QValidator(parent), length(maxLength) {}
    // Refuses any edit that would leave the text longer than the limit; with a limit of 5, "abcde"
    // is accepted and a sixth letter is refused.
    State validate(QString& input, int&) const override { return input.size() <= length ? Acceptable : Invalid; }

private:
    int length;
};

} // namespace

LEdit::LEdit(QWidget* parent)
    : QLineEdit(parent), fontColor(ToTColor(Palette::Text)), backColor(ToTColor(Palette::EditBackground))
{
    setFrame(false);
    setFont(ControlFont());
    setTextMargins(TextMargin, 0, TextMargin, 0);
    QPalette colors = palette();
    // The base is transparent so that QLineEdit's own paint leaves the rounded box from paintEvent
    // visible.
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, Palette::Text);
    colors.setColor(QPalette::Highlight, Palette::Focus);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(colors);
}

void LEdit::SetFontColor(TColor color)
{
    fontColor = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Text, ToQColor(color));
    setPalette(colors);
}

void LEdit::SetMaxLength(int length)
{
    // Drops the previous validator, so repeated calls leave a single validator, owned by this
    // edit.
    delete validator();
    setValidator(new MaxLengthValidator(length, this));
}

void LEdit::SetColor(TColor color)
{
    backColor = color;
    update();
}

void LEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1.0 : 0.5);
        // A read-only edit keeps the plain border even when it has the focus.
        painter.setPen(QPen(hasFocus() && !isReadOnly() ? Palette::Focus : Palette::PanelBorder, 1.0));
        painter.setBrush(ToQColor(backColor));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), EditRadius, EditRadius);
    }
    QLineEdit::paintEvent(event);
}

void LEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown) {
        // If the hook sets this key to 0, the key is swallowed and QLineEdit never sees it.
        int key = event->key();
        OnKeyDown(this, key, event->modifiers());
        if (key == 0)
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void LEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Losing the focus because the window was deactivated or a popup opened does not count as
    // leaving the control, so OnExit does not run then.
    const bool windowLeft = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (OnExit && !windowLeft)
        OnExit(this);
}

void LEdit::mousePressEvent(QMouseEvent* event)
{
    // The hook runs before QLineEdit moves the cursor or the selection for the press.
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), event->position().toPoint());
    QLineEdit::mousePressEvent(event);
}
