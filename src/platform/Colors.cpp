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
        return Palette::WindowBackground;
    }
}
