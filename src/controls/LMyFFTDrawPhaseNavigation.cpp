// The plot's own mouse navigation (pan, zoom, rubber band, fit) and its coordinate box.
#include "controls/LMyFFTDrawPhase.h"

#include "controls/PlotScale.h"
#include "controls/PlotText.h"
#include "platform/Colors.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Axis units one pixel stands for: log units on a Log axis.
double UnitsPerPixel(const AxisRange& axis, int extent)
{
    const double span = axis.format == TMyAxisFormat::Log ? axis.logMax - axis.logMin : axis.max - axis.min;
    return span / extent;
}

// The bounds moved by delta axis units at either end, in the axis's own units: a Log axis
// multiplies by 10^delta where a linear one adds delta.
double Shifted(const AxisRange& axis, double bound, double delta)
{
    return axis.format == TMyAxisFormat::Log ? bound * std::pow(10.0, delta) : bound + delta;
}

} // namespace

void LMyFFTDrawPhase::MouseDown1(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    if (button != Qt::LeftButton)
        return;
    if (shift == Qt::AltModifier)
        navigation = Navigation::Zoom;
    else if (shift == Qt::ControlModifier)
        navigation = Navigation::RubberBand;
    else
        navigation = Navigation::Pan;
    if (navigation == Navigation::RubberBand && settings.mouseControl) {
        rubberAnchor = position;
        rubberBand = QRect(position, QSize(2, 2));
        InvertRubberBand();
    }
    lastMouse = position;
}

void LMyFFTDrawPhase::MouseMove1(Qt::KeyboardModifiers, QPoint position)
{
    // Before the first layout there is no plot area to measure a move against.
    if (plotPage.IsEmpty())
        return;
    const QPoint delta = position - lastMouse;
    lastMouse = position;
    if (settings.mouseControl) {
        if (navigation == Navigation::Pan || navigation == Navigation::Zoom)
            MoveRanges(delta);
        if (navigation == Navigation::RubberBand && rubberBand) {
            InvertRubberBand();
            rubberBand = QRect(std::min(rubberAnchor.x(), position.x()), std::min(rubberAnchor.y(), position.y()),
                               std::abs(position.x() - rubberAnchor.x()), std::abs(position.y() - rubberAnchor.y()));
            InvertRubberBand();
        }
    }
    mouseX = PlotX(position.x());
    mouseY = PlotY(position.y());
    if (navigation != Navigation::Pan && navigation != Navigation::Zoom)
        DrawMouseCoord();
}

void LMyFFTDrawPhase::MouseUp1(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    const bool banding = navigation == Navigation::RubberBand;
    navigation = Navigation::None;
    if (!banding || !settings.mouseControl || !rubberBand)
        return;
    InvertRubberBand();
    const QRect band = *std::exchange(rubberBand, std::nullopt);
    const int right = band.x() + band.width();
    const int bottom = band.y() + band.height();
    SetXYMinMax(PlotX(band.x()), PlotX(right), PlotY(bottom), PlotY(band.y()));
}

void LMyFFTDrawPhase::DblClick1()
{
    if (!settings.mouseControl)
        return;
    FindYMaxMin();
    FindXMaxMin();
    DrawPlotsAndLabels();
}

std::optional<QRect> LMyFFTDrawPhase::RubberBand() const
{
    return rubberBand;
}

// Pan moves both bounds of each axis the way the pointer went, so the curves follow it; zoom
// pulls the horizontal bounds in as the pointer goes right and pushes the vertical ones out as
// it goes down.
void LMyFFTDrawPhase::MoveRanges(QPoint delta)
{
    const double dx = delta.x() * UnitsPerPixel(settings.x, GetPlotWidth());
    const double dy = delta.y() * UnitsPerPixel(settings.y, GetPlotHeight());
    const AxisRange& x = settings.x;
    const AxisRange& y = settings.y;
    if (navigation == Navigation::Pan)
        SetXYMinMax(Shifted(x, x.min, -dx), Shifted(x, x.max, -dx), Shifted(y, y.min, dy), Shifted(y, y.max, dy));
    else
        SetXYMinMax(Shifted(x, x.min, dx), Shifted(x, x.max, -dx), Shifted(y, y.min, -dy), Shifted(y, y.max, dy));
    if (!settings.autoRedraw) {
        DrawAllPlots();
        DrawXAxisLabels();
        DrawYAxisLabels();
    }
}

// Inverting the pixels under the outline shows it on any background, and inverting them again
// takes it away without a copy of what lay beneath.
void LMyFFTDrawPhase::InvertRubberBand()
{
    if (!rubberBand || screen.isNull())
        return;
    {
        QPainter painter(&screen);
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        // Flat ends keep the corners from being inverted twice, which would leave them out.
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*rubberBand);
    }
    update(rubberBand->adjusted(0, 0, 1, 1));
}

void LMyFFTDrawPhase::DrawMouseCoord()
{
    if (!settings.showCoordinates || !CanDraw() || coordinatePage.IsEmpty())
        return;
    coordinatePage.Clear(settings.color);
    {
        QPainter painter(&coordinatePage.image);
        painter.setFont(settings.mouseCoordFont.font);
        painter.setPen(ToQColor(settings.mouseCoordFont.color));
        const MouseCoordinateTexts texts = CoordinateTexts(mouseX, mouseY, settings.xLabelFormat, settings.yLabelFormat);
        DrawTextTopLeft(painter, 0, 0, texts.x);
        DrawTextTopLeft(painter, 0, painter.fontMetrics().height() + 3, texts.y);
    }
    CopyPage(coordinatePage);
}

QRect LMyFFTDrawPhase::CoordinateBox() const
{
    return coordinatePage.destination;
}

void LMyFFTDrawPhase::SetShowCoordinates(bool value)
{
    settings.showCoordinates = value;
    // The box takes its place only in a layout, so switching it on lays the pages out again.
    ResizePaintPage();
    if (!CanDraw() || !settings.autoRedraw)
        return;
    coordinatePage.Clear(settings.color);
    CopyPage(coordinatePage);
    DrawAllPlots();
}

void LMyFFTDrawPhase::SetMouseCoordFont(const PlotFont& value)
{
    settings.mouseCoordFont = value;
    ResizePaintPage();
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetMouseControl(bool value)
{
    settings.mouseControl = value;
}
