// Grid, tick marks, axis lines, curves, axis labels and titles of the response plot.
#include "controls/LMyFFTDrawPhase.h"

#include "controls/ColumnThinning.h"
#include "controls/PlotScale.h"
#include "controls/PlotText.h"
#include "controls/VectorState.h"
#include "platform/Colors.h"

#include <QPainter>

#include <vector>

namespace {

// Curve lines use this pen width in pixels, and the square outlines are drawn with the same pen,
// so they get it too.
constexpr int CurvePenWidth = 2;

void SetPen(QPainter& painter, TColor color, int width = 1)
{
    painter.setPen(QPen(ToQColor(color), width));
}

// Text takes its colour from the pen, so after this call every text drawn with the painter uses
// the font's colour until the pen is set again.
void SetFont(QPainter& painter, const PlotFont& font)
{
    painter.setFont(font.font);
    painter.setPen(ToQColor(font.color));
}

} // namespace

// ---- plot page

void LMyFFTDrawPhase::DrawGrid(QPainter& painter) const
{
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    // Horizontal lines go at each value GridValues gives for the y range, spread across the whole
    // plot width.
    if (settings.showHorzGrid) {
        SetPen(painter, settings.gridColor);
        for (double value : GridValues(settings.y, settings.numHorzGrid)) {
            const int y = TruncPixel(ScreenY(value));
            painter.drawLine(0, y, w, y);
        }
    }
    if (!settings.showVertGrid)
        return;
    // With a Log x format the vertical lines come from GridValues like the horizontal ones.
    // Otherwise they come from the frequency lines for the FFT size and sample rate.
    if (settings.x.format == TMyAxisFormat::Log) {
        SetPen(painter, settings.gridColor);
        for (double value : GridValues(settings.x, settings.numVertGrid)) {
            const int x = TruncPixel(ScreenX(value));
            painter.drawLine(x, 0, x, h);
        }
        return;
    }
    const int points = GridPointsOf(settings.fftNumber);
    for (const FrequencyLine& line : FrequencyGridLines(points, TopFrequencyOf(settings.sampleRate))) {
        const double x = ScreenX(line.x);
        // A line more than one pixel outside the plot is skipped; the one-pixel slack keeps lines
        // that land exactly on 0 or w.
        if (x < -1 || x > w + 1)
            continue;
        // The pen is set for each line because decade lines take the axis colour and the others
        // take the grid colour.
        SetPen(painter, line.decade ? settings.axisColor : settings.gridColor);
        painter.drawLine(TruncPixel(x), 0, TruncPixel(x), h);
    }
}

void LMyFFTDrawPhase::DrawTicks(QPainter& painter) const
{
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    SetPen(painter, settings.axisColor);
    // Horizontal ticks run rightward from the left edge, and none are drawn when the length is
    // zero or negative.
    if (settings.showHorzTicks && settings.horzTickLength > 0) {
        for (double value : GridValues(settings.y, settings.numHorzGrid)) {
            const int y = TruncPixel(ScreenY(value));
            painter.drawLine(0, y, settings.horzTickLength, y);
        }
    }
    if (!settings.showVertTicks)
        return;
    std::vector<double> positions;
    // Vertical ticks rise from the bottom edge h to top + 1. For example, with h = 200 and length
    // 5, top is 195 and a tick covers 200 to 196. Frequency ticks get top = 193 and cover 200 to
    // 194.
    int top = h - settings.vertTickLength;
    if (settings.x.format == TMyAxisFormat::Log) {
        positions = GridValues(settings.x, settings.numVertGrid);
    } else {
        // The frequency ticks reach two pixels further, so they show even at length 0.
        top -= 2;
        for (const FrequencyLine& line :
             FrequencyGridLines(GridPointsOf(settings.fftNumber), TopFrequencyOf(settings.sampleRate)))
            positions.push_back(line.x);
    }
    for (double value : positions) {
        const double x = ScreenX(value);
        // The top < h test drops every Log-format tick when the length is 0 or negative.
        if (x >= -1 && x <= w + 1 && top < h)
            painter.drawLine(TruncPixel(x), h, TruncPixel(x), top + 1);
    }
}

void LMyFFTDrawPhase::DrawAxis(QPainter& painter) const
{
    if (!CanDraw())
        return;
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    SetPen(painter, settings.axisColor);
    painter.setBrush(Qt::NoBrush);
    const TMyAxisStyle style = settings.axisStyle;
    // The rectangle spans w - 1 by h - 1, so its right and bottom edges fall on the last pixel
    // column and row.
    if (style == TMyAxisStyle::Box || style == TMyAxisStyle::CenteredBox)
        painter.drawRect(0, 0, w - 1, h - 1);
    // Centred styles draw a line through value 0 on each axis, but only when that axis range is
    // not zero-wide.
    if (style == TMyAxisStyle::Centered || style == TMyAxisStyle::CenteredBox) {
        if (settings.y.max != settings.y.min) {
            const int y = TruncPixel(ScreenY(0));
            painter.drawLine(0, y, w, y);
        }
        if (settings.x.max != settings.x.min) {
            const int x = TruncPixel(ScreenX(0));
            painter.drawLine(x, 0, x, h);
        }
    }
    if (style == TMyAxisStyle::LB)
        painter.drawPolyline(QPolygon({QPoint(0, 0), QPoint(0, h - 1), QPoint(w, h - 1)}));
}

// Points far outside the page (beyond twice its size either way) are moved to, not drawn to,
// so the segment leading to such a point is left out. A line is drawn thinned to a few points per
// pixel column, to the ends of each run beyond the page's edges and without points a straight
// segment passes through (the picture is the same, the stroking a fraction of the work); squares
// are drawn at every point.
void LMyFFTDrawPhase::DrawOnePlot(QPainter& painter, const TPlotListMember& curve) const
{
    if (!CanDraw() || curve.y.empty())
        return;
    const double w = GetPlotWidth();
    const double h = GetPlotHeight();
    const TMyPlotStyle style = curve.style;
    // Filled styles paint squares in the curve colour; the other styles use the plot background
    // colour, so their squares look hollow.
    const bool filled = style == TMyPlotStyle::FilledSquares || style == TMyPlotStyle::LineFilledSquares;
    const bool lines = style == TMyPlotStyle::Line || style == TMyPlotStyle::LineFilledSquares ||
                       style == TMyPlotStyle::LineBackgroundSquares;
    // Every style except Line draws squares.
    const bool squares = style != TMyPlotStyle::Line;
    // Each square runs from point - s to point + s, so s = 3 gives a 7 by 7 pixel box.
    const int s = settings.pointSize;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    SetPen(painter, curve.color, CurvePenWidth);
    painter.setBrush(ToQColor(filled ? curve.color : settings.color));

    std::vector<QPoint> run;
    // Draws the collected run as one polyline and then empties it. The run is thinned only for the
    // pure Line style; with squares the whole run is stroked.
    const auto flush = [&] {
        if (lines && run.size() > 1) {
            const std::vector<QPoint> thinned =
                squares ? run
                        : DropStraightThroughPoints(ThinAboveAndBelow(ThinToColumns(run, GetPlotWidth(), OffPageMargin),
                                                                      GetPlotHeight(), OffPageMargin));
            painter.drawPolyline(thinned.data(), static_cast<int>(thinned.size()));
        }
        run.clear();
    };
    // The mapping below is plain scalar code right after Qt's drawing.
    ClearUpperVectorState();
    const std::size_t count = curve.y.size();
    std::vector<double> xs(count);
    std::vector<double> ys(count);
    // Each value becomes a pixel offset from the plot's left or bottom edge. y is then flipped
    // with h - offset, because image rows grow downward.
    AxisOffsets(settings.x, curve.x, w, xs);
    AxisOffsets(settings.y, curve.y, h, ys);
    run.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double px = SafePixel(xs[i]);
        const double py = SafePixel(h - ys[i]);
        const QPoint point(static_cast<int>(px), static_cast<int>(py));
        // For example, with w = 400 a point is kept only when -800 <= px < 1200. A point outside
        // that range ends the current run, starts the next one, and gets no square.
        if (px < -2 * w || px >= 3 * w || py < -2 * h || py >= 3 * h) {
            flush();
            run.push_back(point);
            continue;
        }
        run.push_back(point);
        if (squares)
            painter.drawRect(QRect(QPoint(point.x() - s, point.y() - s), QPoint(point.x() + s, point.y() + s)));
    }
    // The last run is drawn here, since the loop only flushes when it meets a far point.
    flush();
    painter.restore();
}

// ---- label and title pages

// Like the curves, labels and titles are drawn only while the plot is on view: each showing draws
// them all anew.
void LMyFFTDrawPhase::DrawXAxisLabels()
{
    // An early return leaves the page and the screen as they were; nothing is cleared.
    if (!CanDraw() || !settings.showXLabel || xLabelPage.IsEmpty())
        return;
    xLabelPage.Clear(settings.color);
    {
        QPainter painter(&xLabelPage.image);
        SetFont(painter, settings.axisLabelFont);
        for (const FrequencyLabel& label : FrequencyLabels(width(), settings.xLabelFormat)) {
            // Each label is centred on its frequency's position. For example, a 30-pixel text at x
            // = 100 starts at 85.
            const double x = ScreenX(FrequencyAxisPosition(label.hz));
            const int textWidth = painter.fontMetrics().horizontalAdvance(label.text);
            DrawTextTopLeft(painter, TruncPixel(x - textWidth * 0.5), 1, label.text);
        }
    }
    CopyPage(xLabelPage);
}

void LMyFFTDrawPhase::DrawYAxisLabels()
{
    if (!CanDraw() || !settings.showYLabel || yLabelPage.IsEmpty())
        return;
    yLabelPage.Clear(settings.color);
    {
        QPainter painter(&yLabelPage.image);
        SetFont(painter, settings.axisLabelFont);
        const int textHeight = painter.fontMetrics().height();
        for (const ValueLabel& label :
             ValueLabels(settings.y, settings.numHorzGrid, settings.yLabelScale, settings.yLabel, settings.yLabelFormat)) {
            // Labels are right-aligned with a 2-pixel gap before the page's right edge.
            const int x = yLabelPage.image.width() - painter.fontMetrics().horizontalAdvance(label.text) - 2;
            int y = 0;
            // Bottom puts the text's bottom on the value's pixel and Centre puts its middle there;
            // any other anchor puts the text at the page top. For example, with the value at y =
            // 100 and a text height of 14, Bottom gives 86 and Centre gives 93.
            if (label.anchor == ValueLabel::Anchor::Bottom)
                y = TruncPixel(ScreenY(label.value) - textHeight);
            else if (label.anchor == ValueLabel::Anchor::Centre)
                y = TruncPixel(ScreenY(label.value) - textHeight / 2);
            DrawTextTopLeft(painter, x, y, label.text);
        }
    }
    CopyPage(yLabelPage);
}

void LMyFFTDrawPhase::DrawTitles()
{
    if (!CanDraw())
        return;
    // The plot title page is cleared and copied even when the title is hidden, so switching the
    // title off blanks that area. The axis title pages are only touched while their titles are
    // shown.
    plotTitlePage.Clear(settings.color);
    if (settings.showPlotTitle && !plotTitlePage.IsEmpty()) {
        QPainter painter(&plotTitlePage.image);
        SetFont(painter, settings.plotTitleFont);
        const QFontMetrics metrics = painter.fontMetrics();
        // Centres the title over the plot area's width, shifted by where the plot page begins on
        // the control.
        const int x = (GetPlotWidth() - metrics.horizontalAdvance(settings.plotTitle)) / 2 + plotPage.destination.left();
        // The text's top sits one and a half line heights above the page bottom. For example, a
        // page 40 high with 16-pixel lines gives y = 16.
        DrawTextTopLeft(painter, x, plotTitlePage.image.height() - 3 * metrics.height() / 2, settings.plotTitle);
    }
    CopyPage(plotTitlePage);
    if (settings.showXTitle && !xTitlePage.IsEmpty()) {
        xTitlePage.Clear(settings.color);
        {
            QPainter painter(&xTitlePage.image);
            SetFont(painter, settings.axisTitleFont);
            const QFontMetrics metrics = painter.fontMetrics();
            DrawTextTopLeft(painter, (xTitlePage.image.width() - metrics.horizontalAdvance(settings.xTitle)) / 2,
                            xTitlePage.image.height() - 3 * metrics.height() / 2, settings.xTitle);
        }
        CopyPage(xTitlePage);
    }
    if (settings.showYTitle && !yTitlePage.IsEmpty()) {
        yTitlePage.Clear(settings.color);
        {
            QPainter painter(&yTitlePage.image);
            SetFont(painter, settings.axisTitleFont);
            const QFontMetrics metrics = painter.fontMetrics();
            // The y title starts half a line height from the left, and its text width is centred
            // against the plot height.
            DrawTextTopLeft(painter, metrics.height() / 2,
                            (GetPlotHeight() - metrics.horizontalAdvance(settings.yTitle)) / 2, settings.yTitle);
        }
        CopyPage(yTitlePage);
    }
    // The right margin holds nothing but the background, which is repainted with each title pass.
    rightMarginPage.Clear(settings.color);
    CopyPage(rightMarginPage);
}
