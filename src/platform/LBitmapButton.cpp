/*
 * A button drawn with the shared face that can also act as a grouped toggle. Buttons under the
 * same parent with the same nonzero group index behave like radio buttons: pressing one releases
 * the others. allowAllUp lets the pressed one be released as well. Group 0 means a plain push
 * button that is never shown down.
 */
#include "platform/LBitmapButton.h"

#include "platform/Colors.h"

#include <QPainter>

LBitmapButton::LBitmapButton(QWidget* parent) : LButtonBase(parent) {}

void LBitmapButton::SetColor(std::optional<TColor> color)
{
    faceColor = color;
    update();
}

void LBitmapButton::SetFamily(ButtonFamily value)
{
    family = value;
    update();
}

void LBitmapButton::SetGroupIndex(int value)
{
    groupIndex = value;
    // Leaving every group forces the button up, since SetDown keeps group-0 buttons up.
    if (groupIndex == 0) {
        down = false;
        update();
    } else if (down) {
        // Joining a group while down releases any sibling already down in that group, so it keeps
        // at most one pressed button.
        ReleaseGroupSiblings();
    }
}

void LBitmapButton::SetDown(bool value)
{
    if (groupIndex == 0)
        value = false;
    if (value == down)
        return;
    // A group without all-up always keeps its button down: only another member's press releases it.
    if (down && !allowAllUp)
        return;
    down = value;
    if (down)
        ReleaseGroupSiblings();
    update();
}

void LBitmapButton::Click()
{
    if (groupIndex != 0) {
        if (!down)
            SetDown(true);
        else if (allowAllUp)
            SetDown(false);
    }
    if (OnClick)
        OnClick(this);
}

void LBitmapButton::ReleaseGroupSiblings()
{
    if (!parentWidget())
        return;
    // Only direct children of the same parent are searched, so a same-numbered group under another
    // parent is untouched. down is set directly, bypassing SetDown's all-up rule.
    for (LBitmapButton* sibling : parentWidget()->findChildren<LBitmapButton*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && sibling->groupIndex == groupIndex && sibling->down) {
            sibling->down = false;
            sibling->update();
        }
    }
}

void LBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const FaceState face = down ? FaceState::Down : PointerFace();
    const std::optional<QColor> faceQColor = faceColor ? std::optional<QColor>(ToQColor(*faceColor)) : std::nullopt;
    PaintButtonFace(painter, rect(), face, isEnabled(), family, faceQColor);

    QColor text = ToQColor(GetFontColor());
    // Text colour order: contrast with an owner colour, then contrast with a family fill, and
    // disabled text over both.
    if (faceQColor)
        text = ContrastingText(*faceQColor);
    else if (down && (family == ButtonFamily::Matrix || family == ButtonFamily::Bypass))
        text = ContrastingText(FamilyColor(family));
    if (!isEnabled())
        text = Palette::DisabledText;
    painter.setPen(text);
    painter.setFont(font());
    // The caption sinks one pixel while the face is drawn pressed.
    const int sink = face == FaceState::Down ? 1 : 0;
    painter.drawText(rect().translated(0, sink), Qt::AlignCenter, GetCaption());
    PaintFocusRing(painter);
}
