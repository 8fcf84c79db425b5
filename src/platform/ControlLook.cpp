/*
 * Holds the shared look of the controls: one colour per button family, fonts in one family, and
 * routines that paint button faces, lamps, radio marks and check marks. Each painting routine
 * saves the painter first and restores it at the end, so the caller's pen, brush, opacity and
 * render hints are unchanged afterwards. PaintButtonFace picks one of four fills: a face colour
 * given by the owner, a family fill, a plain pressed face, or the raised face.
 */
#include "platform/ControlLook.h"

#include "platform/Colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The control, group title and plot label fonts all use this family and differ only in size and
// weight.
const QString InterfaceFamily = QStringLiteral("Noto Sans CJK SC");

// How much a lit strip of a pressed button covers: a bar along the bottom edge.
constexpr double StripHeight = 3.0;

// These two families light their whole face when pressed; every other family gets only a lamp
// strip.
bool FillsWhenDown(ButtonFamily family)
{
    return family == ButtonFamily::Matrix || family == ButtonFamily::Bypass;
}

} // namespace

QColor FamilyColor(ButtonFamily family)
{
    // Standard has no colour of its own and falls through to the focus blue below.
    switch (family) {
    case ButtonFamily::Mute:
        return QColor(0xd9, 0x44, 0x3a);
    case ButtonFamily::Polarity:
        return QColor(0xe0, 0xa0, 0x30);
    case ButtonFamily::Line:
    case ButtonFamily::Phantom:
        return QColor(0xf0, 0x8c, 0x28);
    case ButtonFamily::Bypass:
        return QColor(0xff, 0x80, 0x80);
    case ButtonFamily::Page:
        return QColor(0x00, 0xff, 0x00);
    case ButtonFamily::Matrix:
        return LookColors::LedGreen;
    case ButtonFamily::Standard:
        break;
    }
    return Palette::Focus;
}

QFont ControlFont()
{
    QFont font(InterfaceFamily);
    font.setPointSizeF(9);
    return font;
}

QFont GroupTitleFont()
{
    QFont font(InterfaceFamily);
    font.setPointSizeF(10);
    font.setBold(true);
    return font;
}

// Set in pixels rather than points, so plot labels keep their size in pixels at any screen
// scaling.
QFont PlotLabelFont(int pixelSize)
{
    QFont font(InterfaceFamily);
    font.setPixelSize(pixelSize);
    return font;
}

QColor ContrastingText(const QColor& background)
{
    // A weighted brightness from 0 to 1. Bypass (0xff, 0x80, 0x80) gives about 0.65 and gets dark
    // text; Mute (0xd9, 0x44, 0x3a) gives about 0.44 and keeps the light text.
    const double luminance = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance > 0.55 ? QColor(0x14, 0x17, 0x1a) : Palette::Text;
}

void PaintButtonFace(QPainter& painter, const QRectF& rect, FaceState state, bool enabled, ButtonFamily family,
                     const std::optional<QColor>& faceColor)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel antialiased border on pixel centres inside rect, so it
    // is drawn sharp and not cut off.
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, ButtonRadius, ButtonRadius);

    const bool down = state == FaceState::Down;
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    QColor border = LookColors::FaceBorder;
    if (faceColor) {
        // A given face colour is darkened when pressed. Its top stop is lightened 25% when hot and
        // 12% otherwise, and the border is darkened to 170 to keep an edge.
        const QColor base = down ? faceColor->darker(125) : *faceColor;
        gradient.setColorAt(0, base.lighter(state == FaceState::Hot ? 125 : 112));
        gradient.setColorAt(1, base);
        border = faceColor->darker(170);
    } else if (down && FillsWhenDown(family)) {
        const QColor lit = FamilyColor(family);
        gradient.setColorAt(0, lit.darker(115));
        gradient.setColorAt(1, lit.darker(135));
        border = lit.darker(190);
    } else if (down) {
        gradient.setColorAt(0, LookColors::FaceDown.darker(115));
        gradient.setColorAt(1, LookColors::FaceDown);
    } else {
        const int lighten = state == FaceState::Hot ? 110 : 100;
        gradient.setColorAt(0, LookColors::FaceTop.lighter(lighten));
        gradient.setColorAt(1, LookColors::FaceBottom.lighter(lighten));
    }
    // The opacity also applies to the inset and border strokes below, until restore.
    painter.setOpacity(enabled ? 1.0 : 0.45);
    painter.fillPath(outline, gradient);

    // Drawn only when the face is neither owner-coloured nor family-filled, so every pressed
    // button shows its family somewhere.
    if (down && !faceColor && !FillsWhenDown(family)) {
        // Inset: a shadow under the top edge, and the family's lamp strip along the bottom.
        painter.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
        painter.drawLine(QPointF(body.left() + 2, body.top() + 1.5), QPointF(body.right() - 2, body.top() + 1.5));
        // For a body 40 wide the strip is 34 wide and 3 high, and its bottom sits 2 above the
        // body's bottom edge.
        const QRectF strip(body.left() + 3, body.bottom() - StripHeight - 2, body.width() - 6, StripHeight);
        QPainterPath stripPath;
        stripPath.addRoundedRect(strip, 1.5, 1.5);
        painter.fillPath(stripPath, FamilyColor(family));
    }
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

void PaintLamp(QPainter& painter, const QPointF& centre, double diameter, bool lit, const QColor& litColor,
               const QColor& offColor)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = diameter / 2;
    if (lit) {
        // The highlight centre is moved up and left by 30% of the radius. The gradient radius of
        // 1.4 radii keeps the rim close to litColor.
        QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
        face.setColorAt(0, litColor.lighter(150));
        face.setColorAt(1, litColor);
        painter.setBrush(face);
    } else {
        painter.setBrush(offColor);
    }
    // The outline is a darker shade of whichever colour fills the lamp, lit or off.
    painter.setPen(QPen(lit ? litColor.darker(160) : offColor.darker(150), 1.0));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void PaintRadioMark(QPainter& painter, const QRectF& square, bool checked, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabled ? 1.0 : 0.45);
    const QRectF ring = square.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(checked ? Palette::Focus : Palette::PanelBorder.lighter(125), 1.0));
    painter.setBrush(Palette::EditBackground);
    painter.drawEllipse(ring);
    if (checked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::Focus);
        // The dot is inset 28% of the side on each edge: a 14-pixel square gives a dot about 6.2
        // across.
        const double inset = square.width() * 0.28;
        painter.drawEllipse(square.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

void PaintCheckMark(QPainter& painter, const QRectF& square, bool checked, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabled ? 1.0 : 0.45);
    const QRectF box = square.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(checked ? Palette::Focus : Palette::PanelBorder.lighter(125), 1.0));
    painter.setBrush(checked ? Palette::Focus : Palette::EditBackground);
    painter.drawRoundedRect(box, 3, 3);
    if (checked) {
        QPainterPath tick;
        // The tick's three points are fractions of the box, so it scales with whatever square it
        // is given.
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
}
