/*
 * Converts between table colours packed as 0x00BBGGRR and QColor, mapping system colours onto the
 * editor's palette.
 */
#include "platform/Colors.h"

QColor ToQColor(TColor color)
{
    if (!IsSystemColor(color))
        return QColor(RedOf(color), GreenOf(color), BlueOf(color));
    switch (color) {
    case clWindow:
        return Palette::EditBackground;
    case clWindowText:
        return Palette::Text;
    case clBtnFace:
        return Palette::Panel;
    default:
        // Any system colour other than the three above is drawn as the window background.
        return Palette::WindowBackground;
    }
}

TColor ToTColor(const QColor& color)
{
    // Red goes in the low byte and blue in the third: (0x12, 0x34, 0x56) packs to 0x563412.
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}
