// Band markers, the selected band's display and the free text over the response plot's curves.
#include "controls/LMyFFTDrawPhase.h"

#include "controls/CardinalSpline.h"
#include "controls/ColumnThinning.h"
#include "controls/PlotText.h"
#include "controls/VectorState.h"
#include "platform/Colors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int MarkerPenWidth = 5;
constexpr int MarkerNumberPoints = 11;
constexpr int SmallTextPoints = 8;
const QColor BandFillColor(128, 128, 128, 30);

bool IsMarker(int index)
{
    return index >= 0 && index < BandMarkerCount;
}

// Font sizes are given in points, as the editor's forms give them, at the plots' 96 dpi.
int PointsToPixels(int points)
{
    return std::max(1, (points * 96 + 36) / 72);
}

QFont DecorationFont(const QString& family, int points)
{
    QFont font = PlotLabelFont(PointsToPixels(points));
    if (!family.isEmpty())
        font.setFamilies({family, font.family()});
    return font;
}

// The widest character of the marker texts: numbers, signs and the letters of their units.
int WidestMarkerCharacter(const QFontMetrics& font)
{
    int widest = 0;
    for (const QChar c : QStringLiteral("0123456789.:-+ QHzKdBLPF"))
        widest = std::max(widest, font.horizontalAdvance(c));
    return widest;
}

// Where a marker at (sx, sy) can paint: its figure and pen, its number or filter box text, and
// its parameter texts, which start 20 pixels left of it and run from 69 pixels above to 46 below
// it (ParameterTextLines), each a line of at most twelve characters of the larger decoration font.
QRect MarkerReach(int sx, int sy, int lineHeight, int widestCharacter)
{
    return QRect(QPoint(sx - 20 - lineHeight, sy - 69 - lineHeight),
                 QPoint(sx + 12 * widestCharacter + lineHeight, sy + 46 + 2 * lineHeight));
}

} // namespace

// ---- markers

void LMyFFTDrawPhase::DrawBlock(double y, double x, TColor color, int index, bool hidden, int shape)
{
    if (!IsMarker(index))
        return;
    BandMarker& marker = markers[static_cast<std::size_t>(index)];
    marker.x = x;
    marker.y = y;
    marker.color = color;
    SetBlockPosition(ScreenX(x), ScreenY(y), index);
    marker.shape = shape;
    marker.hidden = hidden;
}

void LMyFFTDrawPhase::SetBlockParameter(int index, double frequencyHz, double gainDb, double q, int sectionType)
{
    if (!IsMarker(index))
        return;
    BandMarker& marker = markers[static_cast<std::size_t>(index)];
    marker.frequencyHz = frequencyHz;
    marker.gainDb = gainDb;
    marker.q = q;
    marker.sectionType = sectionType;
}

void LMyFFTDrawPhase::SetBlockPosition(double screenX, double screenY, int index)
{
    if (!IsMarker(index))
        return;
    BandMarker& marker = markers[static_cast<std::size_t>(index)];
    marker.screenX = SafePixel(screenX);
    marker.screenY = SafePixel(screenY);
}

QPoint LMyFFTDrawPhase::GetBlockPos(int index) const
{
    const BandMarker& marker = Block(index);
    return {TruncPixel(marker.screenX), TruncPixel(marker.screenY)};
}

const BandMarker& LMyFFTDrawPhase::Block(int index) const
{
    return markers.at(static_cast<std::size_t>(std::clamp(index, 0, BandMarkerCount - 1)));
}

void LMyFFTDrawPhase::SetParameterDisplay(bool show)
{
    parameterDisplay = show;
}

// ---- selected band and free text: kept here, shown with the next copy of the plot page

void LMyFFTDrawPhase::DrawParam(int bandType, double gainDb, double x, float frequencyHz, double q, TColor color)
{
    selected.bandType = bandType;
    selected.gainDb = gainDb;
    selected.x = x;
    selected.frequencyHz = frequencyHz;
    selected.q = q;
    selected.color = color;
}

void LMyFFTDrawPhase::DrawCurveFill(int, const double* values, int count)
{
    const int n = std::clamp(count, 0, ResponseGrid::Points);
    std::copy(values, values + n, selected.curve.begin());
}

void LMyFFTDrawPhase::SetCurveDisplay(bool show)
{
    selected.shown = show;
}

const SelectedBand& LMyFFTDrawPhase::SelectedBandDisplay() const
{
    return selected;
}

void LMyFFTDrawPhase::DrawTextA(int x, int y, int fontSize, TColor color, const QString& fontName, const QString& text)
{
    freeText = {x, y, fontSize, color, fontName, text};
}

const FreeText& LMyFFTDrawPhase::FreeTextDisplay() const
{
    return freeText;
}

// ---- painting over a copy of the plot page

void LMyFFTDrawPhase::PaintDecorations(QPainter& painter) const
{
    BlockPaint(painter);
    TextPaint(painter);
    CuveDisplayPaint(painter);
}

QString LMyFFTDrawPhase::DecorationFontFamily() const
{
    return freeText.fontName;
}

void LMyFFTDrawPhase::BlockPaint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont numberFont = DecorationFont(DecorationFontFamily(), MarkerNumberPoints);
    const QFont boxFont = DecorationFont(DecorationFontFamily(), SmallTextPoints);
    const QFontMetrics largerFont(numberFont);
    const int lineHeight = largerFont.height();
    const int widestCharacter = WidestMarkerCharacter(largerFont);
    const QRect page(0, 0, GetPlotWidth(), GetPlotHeight());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const BandMarker& marker = markers[i];
        if (marker.hidden)
            continue;
        const int sx = TruncPixel(ScreenX(marker.x));
        const int sy = TruncPixel(ScreenY(marker.y));
        // Markers never placed wait at the axes' origin, far left of a channel's page: drawing
        // them would paint nothing on it.
        if (!MarkerReach(sx, sy, lineHeight, widestCharacter).intersects(page))
            continue;
        const QRect figure(sx - 3, sy - 3, 6, 6);
        painter.setPen(QPen(ToQColor(marker.color), MarkerPenWidth));
        painter.setBrush(QBrush(ToQColor(settings.color), Qt::CrossPattern));
        if (marker.shape == MarkerShape::Circle)
            painter.drawEllipse(figure);
        else
            painter.drawRect(figure);
        painter.setPen(ToQColor(clWhite));
        if (marker.shape == MarkerShape::LowPassBox || marker.shape == MarkerShape::HighPassBox) {
            painter.setFont(boxFont);
            DrawTextTopLeft(painter, sx - 8, sy - 20,
                            marker.shape == MarkerShape::LowPassBox ? QStringLiteral("LPF") : QStringLiteral("HPF"));
            continue;
        }
        painter.setFont(numberFont);
        DrawTextTopLeft(painter, sx - 3, sy - 23, QString::number(i + 1));
        const bool isSelected = marker.x == selected.x && marker.y == selected.gainDb;
        if (marker.shape == MarkerShape::Circle && parameterDisplay && !isSelected)
            ShowParam(painter, BandTypeOfSection(marker.sectionType), marker.gainDb, marker.x,
                      static_cast<float>(marker.frequencyHz), marker.q, clWhite, false);
    }
    painter.restore();
}

void LMyFFTDrawPhase::ShowParam(QPainter& painter, int bandType, double gainDb, double x, float frequencyHz, double q,
                                TColor color, bool forSelectedBand) const
{
    painter.setPen(QPen(ToQColor(color), 1));
    painter.setFont(DecorationFont(DecorationFontFamily(), SmallTextPoints));
    const int sx = TruncPixel(ScreenX(x) - 20);
    const double sy = ScreenY(gainDb);
    for (const ParameterLine& line : ParameterTextLines(bandType, gainDb, frequencyHz, q, forSelectedBand))
        DrawTextTopLeft(painter, sx, TruncPixel(sy + line.dy), line.text);
}

void LMyFFTDrawPhase::TextPaint(QPainter& painter) const
{
    if (freeText.text.isEmpty())
        return;
    painter.save();
    painter.setFont(DecorationFont(freeText.fontName, freeText.fontSize));
    painter.setPen(ToQColor(freeText.color));
    DrawTextTopLeft(painter, freeText.x, freeText.y, freeText.text);
    painter.restore();
}

void LMyFFTDrawPhase::CuveDisplayPaint(QPainter& painter) const
{
    if (!selected.shown)
        return;
    painter.save();
    ShowParam(painter, selected.bandType, selected.gainDb, selected.x, selected.frequencyHz, selected.q,
              selected.color, true);
    PaintBandFill(painter);
    painter.restore();
}

// The band's own curve mapped linearly onto the page, filled down to its closing line with a
// light translucent grey; only the curve itself is outlined.
void LMyFFTDrawPhase::PaintBandFill(QPainter& painter) const
{
    const double w = GetPlotWidth();
    const double h = GetPlotHeight();
    AxisRange linearX = settings.x;
    AxisRange linearY = settings.y;
    linearX.format = linearY.format = TMyAxisFormat::Linear;
    // The mapping is plain scalar code right after Qt's drawing.
    ClearUpperVectorState();
    std::vector<QPoint> points;
    points.reserve(selected.curve.size());
    for (std::size_t i = 0; i < selected.curve.size(); ++i)
        points.emplace_back(TruncPixel(AxisOffset(linearX, static_cast<double>(i), w)),
                            TruncPixel(h - AxisOffset(linearY, selected.curve[i], h)));
    // A few points per pixel column shape the same spline as all 4096.
    const QPainterPath spline = CardinalSpline(ThinToColumns(points, GetPlotWidth(), OffPageMargin));
    QPainterPath area = spline;
    for (const QPointF& closing : FillClosingPoints(selected.bandType, selected.gainDb, settings.y.min, settings.y.max))
        area.lineTo(TruncPixel(ScreenX(closing.x())), TruncPixel(ScreenY(closing.y())));
    area.closeSubpath();
    area.setFillRule(Qt::OddEvenFill);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(BandFillColor, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BandFillColor);
    painter.drawPath(area);
}
