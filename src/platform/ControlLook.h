#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

#include <optional>

class QPainter;

// The one look of every control we draw: faces, lamps and fonts shared by the stand-ins.

// Which colour a pressed button lights in.
enum class ButtonFamily { Standard, Mute, Polarity, Line, Phantom, Bypass, Page, Matrix };

enum class FaceState { Up, Hot, Down };

QColor FamilyColor(ButtonFamily family);

namespace LookColors {
inline const QColor FaceTop{0x3a, 0x40, 0x47};
inline const QColor FaceBottom{0x2c, 0x31, 0x36};
inline const QColor FaceBorder{0x4a, 0x51, 0x59};
inline const QColor FaceDown{0x20, 0x24, 0x28};
inline const QColor LampOff{0x30, 0x36, 0x3c};
inline const QColor LedOff{0x2a, 0x2f, 0x34};
inline const QColor LedGreen{0x3c, 0xc8, 0x64};
inline const QColor ThumbFace{0xc8, 0xcc, 0xd0};
inline const QColor PlotBackground{0x00, 0x00, 0x00};
inline const QColor PlotGrid{0x00, 0x48, 0x00};
inline const QColor PlotAxis{0x00, 0x8c, 0x00};
} // namespace LookColors

inline constexpr double ButtonRadius = 3.0;
inline constexpr double EditRadius = 4.0;
inline constexpr double LampDiameter = 8.0;

QFont ControlFont();    // captions and values of every control
QFont GroupTitleFont(); // titles of group boxes
QFont PlotLabelFont(int pixelSize = 11);  // axis labels and texts in plots

// Dark or light text, whichever reads on the background.
QColor ContrastingText(const QColor& background);

// A push or toggle button's face. faceColor replaces the family look when given (a button
// whose owner paints it in a state colour).
void PaintButtonFace(QPainter& painter, const QRectF& rect, FaceState state, bool enabled, ButtonFamily family,
                     const std::optional<QColor>& faceColor);

// The marks of radio buttons and check boxes, in a square of the given side.
void PaintRadioMark(QPainter& painter, const QRectF& square, bool checked, bool enabled);
void PaintCheckMark(QPainter& painter, const QRectF& square, bool checked, bool enabled);
inline constexpr double MarkSide = 14.0;

// A round lamp: lit in its colour, in the off colour when not.
void PaintLamp(QPainter& painter, const QPointF& centre, double diameter, bool lit, const QColor& litColor,
               const QColor& offColor = LookColors::LampOff);
