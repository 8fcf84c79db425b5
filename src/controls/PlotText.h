#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QString>

// Text placed by its top left corner, as the plot's layout measures it.
inline void DrawTextTopLeft(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}
