#include "pages/DelayLine.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QPainter>

namespace {

// The dash line's face: green serif text, 16 px.
constexpr int DashFontPixels = 16;
constexpr int DashLength = 4;
constexpr int DashThickness = 2;

const QColor MarkerFace{0x3d, 0x8b, 0xfd};
const QColor MarkerRim{0xc8, 0xcc, 0xd0};

} // namespace

DelayLineLabel::DelayLineLabel(QWidget* parent) : LLabel(parent)
{
    QFont dashFont(QStringLiteral("Noto Serif CJK SC"));
    dashFont.setPixelSize(DashFontPixels);
    setFont(dashFont);
    SetFontColor(clGreen);
}

// Each dash fills the end of its pitch, so the last one reaches the point the caption's length stands for.
void DelayLineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor color = ToQColor(GetFontColor());
    const int top = (height() - DashThickness) / 2;
    const auto dashes = GetCaption().size();
    for (qsizetype i = 0; i < dashes; ++i) {
        const int end = static_cast<int>(i + 1) * DashPitch;
        painter.fillRect(end - DashLength, top, DashLength, DashThickness, color);
    }
}

DelayMarker::DelayMarker(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DelayMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(MarkerRim, 1.5));
    painter.setBrush(MarkerFace);
    painter.drawEllipse(face);
    // A tick where the delay is read.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(face.center().x(), face.top() + 6), QPointF(face.center().x(), face.bottom() - 6));
}
