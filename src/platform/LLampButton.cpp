/*
 * Draws a button face with a round lamp at the left and the caption after it, and keeps the lamp's
 * on state and colour; each setter schedules a repaint. For a toggle button, Click flips the state
 * before it runs OnClick, so the handler already sees the new state.
 */
#include "platform/LLampButton.h"

#include "platform/Colors.h"

#include <QPainter>

namespace {
// Tight enough for a row of seven "Out8" toggles above a channel plot.
constexpr double LampInset = 6.0;
// The caption starts 4 pixels past the lamp's right edge; CaptionWidth takes this inset and the
// 2-pixel end inset off the widget width.
constexpr double CaptionInset = LampInset + LampDiameter + 4.0;
constexpr double CaptionEndInset = 2.0;
} // namespace

LLampButton::LLampButton(QWidget* parent) : LButtonBase(parent), lampColor(FamilyColor(ButtonFamily::Standard)) {}

void LLampButton::SetActive(bool value)
{
    active = value;
    update();
}

void LLampButton::SetLampColor(const QColor& color)
{
    lampColor = color;
    update();
}

void LLampButton::Click()
{
    if (toggle)
        SetActive(!active);
    if (OnClick)
        OnClick(this);
}

int LLampButton::CaptionWidth() const
{
    return static_cast<int>(width() - CaptionInset - CaptionEndInset);
}

void LLampButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const FaceState face = PointerFace();
    PaintButtonFace(painter, rect(), face, isEnabled(), ButtonFamily::Standard, std::nullopt);
    // While the face is pressed, the lamp and the caption both drop by one pixel.
    const double sink = face == FaceState::Down ? 1 : 0;
    // A disabled button shows its lamp unlit, whatever Active holds.
    PaintLamp(painter, QPointF(LampInset + LampDiameter / 2, height() / 2.0 + sink), LampDiameter, active && isEnabled(), lampColor);
    painter.setPen(isEnabled() ? ToQColor(GetFontColor()) : Palette::DisabledText);
    painter.setFont(font());
    painter.drawText(QRectF(CaptionInset, sink, CaptionWidth(), height()), Qt::AlignVCenter | Qt::AlignLeft, GetCaption());
    PaintFocusRing(painter);
}
