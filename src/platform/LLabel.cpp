#include "platform/LLabel.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

LLabel::LLabel(QWidget* parent) : QLabel(parent), fontColor(ToTColor(Palette::Text))
{
    setFont(ControlFont());
    SetFontColor(fontColor);
}

void LLabel::SetFontColor(TColor color)
{
    fontColor = color;
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
}

void LLabel::SetColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    setAutoFillBackground(true);
}

void LLabel::SetFontSize(int points)
{
    QFont labelFont = font();
    labelFont.setPointSize(points);
    setFont(labelFont);
}
