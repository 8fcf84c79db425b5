#include "controls/LMyFFTDrawPhase.h"

#include "controls/PlotScale.h"
#include "platform/Colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace {

enum class ProbeSet { ValueLabels, Coordinates };

// The widest text a label of this format can show in this font. Every plot of a kind lays out
// with the same fonts and formats, and each layout would otherwise format and shape the same
// two hundred probe texts again.
int WidestProbe(const QFont& font, const LabelFormat& format, ProbeSet set)
{
    using Key = std::tuple<QString, ProbeSet, FloatFormat, int, int>;
    static std::map<Key, int> widths;
    const Key key{font.key(), set, format.format, format.precision, format.digits};
    if (const auto known = widths.find(key); known != widths.end())
        return known->second;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : set == ProbeSet::ValueLabels ? ValueLabelProbes(format) : CoordinateProbes(format))
        widest = std::max(widest, metrics.horizontalAdvance(text));
    widths.emplace(key, widest);
    return widest;
}

constexpr double LogXMinFactor = 0.1;
constexpr double LogYMinFactor = 0.01;

// Bounds of the finite values of all curves, started from the head curve's first value.
struct Extent {
    bool found = false;
    double min = 0;
    double max = 0;
};

Extent FiniteExtent(const std::vector<TPlotListMember>& curves, bool ofX)
{
    Extent extent;
    for (const TPlotListMember& curve : curves)
        for (double value : ofX ? curve.x : curve.y) {
            if (!std::isfinite(value))
                continue;
            if (!extent.found) {
                extent = {true, value, value};
                continue;
            }
            extent.min = std::min(extent.min, value);
            extent.max = std::max(extent.max, value);
        }
    return extent;
}

// 0, 1, 2, ... as x values for a curve given by its y values alone. Every channel's curves are
// redrawn this way many times a refresh, so the ramp is made once rather than for each curve.
const double* IndexRamp(int count)
{
    thread_local std::vector<double> ramp;
    for (std::size_t i = ramp.size(); i < static_cast<std::size_t>(std::max(count, 0)); ++i)
        ramp.push_back(static_cast<double>(i));
    return ramp.data();
}

} // namespace

LMyFFTDrawPhase::LMyFFTDrawPhase(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(500, 250);
}

// ---- curves

bool LMyFFTDrawPhase::FFTDraw(const double* y, int count, int id, TColor color, TMyPlotStyle style)
{
    return FFTDraw(IndexRamp(count), y, count, id, color, style);
}

bool LMyFFTDrawPhase::FFTDraw(const double* y, int count, double xFirst, double xLast, int id, TColor color,
                              TMyPlotStyle style)
{
    if (count < 2)
        return false;
    std::vector<double> x(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = xFirst + static_cast<double>(i) * (xLast - xFirst) / (count - 1);
    return FFTDraw(x.data(), y, count, id, color, style);
}

bool LMyFFTDrawPhase::FFTDraw(const double* x, const double* y, int count, int id, TColor color,
                              TMyPlotStyle style)
{
    const TPlotListMember* known = curves.FindPlot(id);
    if (!known || !known->Holds(x, y, count))
        plotPageCurrent = false;
    const bool existed = curves.AddPlot(x, y, count, id, color, style);
    RedrawAfterCurveChange();
    return existed;
}

bool LMyFFTDrawPhase::RemovePlot(int id)
{
    if (!curves.RemovePlot(id))
        return false;
    plotPageCurrent = false;
    RedrawAfterCurveChange();
    return true;
}

// The axis labels show the ranges, not the curves: they are drawn again only when the ranges
// moved (auto-scaled axes) or something else they show changed since they were drawn.
void LMyFFTDrawPhase::RedrawAfterCurveChange()
{
    const AxisRange x = settings.x;
    const AxisRange y = settings.y;
    FindXMaxMin();
    FindYMaxMin();
    if (!settings.autoRedraw)
        return;
    const auto same = [](const AxisRange& a, const AxisRange& b) {
        return a.min == b.min && a.max == b.max && a.format == b.format;
    };
    if (axisLabelsDue || !same(x, settings.x) || !same(y, settings.y)) {
        DrawXAxisLabels();
        DrawYAxisLabels();
        axisLabelsDue = false;
    }
    DrawPlotsWhenNeeded();
}

// A channel's curves change several at a time (each band, the cuts, the total, the other
// channels' totals), and each change would draw every curve of the page again. Until the page is
// copied or drawn on, only its last drawing shows, so that one is drawn when it is needed, from
// the same state: whatever changes that state without drawing the page anew draws the due page
// first. A page that already shows these very curves with these settings (a curve given the
// points it had, as the whole-window refresh gives the overview plots) needs no drawing at all.
void LMyFFTDrawPhase::DrawPlotsWhenNeeded()
{
    plotPageDue = CanDraw() && !plotPage.IsEmpty() && !(plotPageCurrent && pageSettings == settings);
}

void LMyFFTDrawPhase::DrawDuePlots()
{
    if (plotPageDue)
        DrawAllPlots();
}

bool LMyFFTDrawPhase::SetPlotColor(TColor color, int id)
{
    TPlotListMember* curve = curves.FindPlot(id);
    if (!curve)
        return false;
    DrawDuePlots();
    curve->color = color;
    plotPageCurrent = false;
    if (CanDraw() && !plotPage.IsEmpty()) {
        QPainter painter(&plotPage.image);
        DrawOnePlot(painter, *curve);
    }
    RedrawScreen();
    return true;
}

bool LMyFFTDrawPhase::SetPlotStyle(TMyPlotStyle style, int id)
{
    TPlotListMember* curve = curves.FindPlot(id);
    if (!curve)
        return false;
    curve->style = style;
    plotPageCurrent = false;
    if (settings.autoRedraw)
        DrawAllPlots();
    return true;
}

const TPlotList& LMyFFTDrawPhase::Curves() const
{
    return curves;
}

// ---- drawing entry points

void LMyFFTDrawPhase::Redraw()
{
    DrawPlotsAndLabels();
    DrawTitles();
}

void LMyFFTDrawPhase::DrawPlotsAndLabels()
{
    DrawPlotsAndLabelsNoUpdate();
    CopyPlotPage();
}

void LMyFFTDrawPhase::DrawPlotsAndLabelsNoUpdate()
{
    DrawAllPlots();
    DrawXAxisLabels();
    DrawYAxisLabels();
    axisLabelsDue = false;
}

void LMyFFTDrawPhase::DrawAllPlots()
{
    plotPageDue = false;
    if (!CanDraw() || plotPage.IsEmpty())
        return;
    DrawBackground();
    {
        QPainter painter(&plotPage.image);
        // Newest first, so the curve added first ends on top.
        for (const TPlotListMember& curve : curves.NewestFirst())
            DrawOnePlot(painter, curve);
    }
    plotPageCurrent = true;
    pageSettings = settings;
}

// Grid, ticks and axis lines follow the settings and the page size only, not the curves: they
// are drawn once and copied under every drawing of the curves until one of those changes.
void LMyFFTDrawPhase::DrawBackground()
{
    if (plotBackground.size() == plotPage.image.size() && backgroundSettings == settings) {
        std::memcpy(plotPage.image.bits(), plotBackground.constBits(), static_cast<std::size_t>(plotBackground.sizeInBytes()));
        return;
    }
    plotPage.Clear(settings.color);
    {
        QPainter painter(&plotPage.image);
        DrawGrid(painter);
        DrawTicks(painter);
        DrawAxis(painter);
    }
    plotBackground = plotPage.image.copy();
    backgroundSettings = settings;
}

void LMyFFTDrawPhase::UpdateCurvePage()
{
    CopyPlotPage();
}

void LMyFFTDrawPhase::RedrawScreen()
{
    for (const TPaintPage* page : {&xLabelPage, &xTitlePage, &yLabelPage, &yTitlePage, &plotTitlePage})
        CopyPage(*page);
    CopyPage(rightMarginPage);
    CopyPlotPage();
}

const QImage& LMyFFTDrawPhase::Screen() const
{
    return screen;
}

void LMyFFTDrawPhase::CopyPage(const TPaintPage& page)
{
    if (page.IsEmpty() || screen.isNull())
        return;
    QPainter painter(&screen);
    painter.drawImage(page.destination.topLeft(), page.image);
    update(page.destination);
}

// The decorations are painted over the copy, never into the page, so that a translucent fill is
// laid once per copy instead of building up on the page.
void LMyFFTDrawPhase::CopyPlotPage()
{
    DrawDuePlots();
    if (plotPage.IsEmpty() || screen.isNull())
        return;
    QPainter painter(&screen);
    painter.drawImage(plotPage.destination.topLeft(), plotPage.image);
    painter.setClipRect(plotPage.destination);
    painter.translate(plotPage.destination.topLeft());
    PaintDecorations(painter);
    update(plotPage.destination);
}

bool LMyFFTDrawPhase::CanDraw() const
{
    return isVisible();
}

// ---- events: the control's own drawing runs when it is shown or resized; an expose only blits.

void LMyFFTDrawPhase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (screen.isNull()) {
        painter.fillRect(event->rect(), ToQColor(settings.color));
        return;
    }
    painter.drawImage(event->rect(), screen, event->rect());
}

void LMyFFTDrawPhase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    PaintControl();
}

void LMyFFTDrawPhase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        PaintControl();
}

// Every showing draws the whole control anew, so a hidden plot needs no pixels: it gives them
// back (a window holds a plot per channel, few of them on view) and takes them again here.
void LMyFFTDrawPhase::PaintControl()
{
    if (size() != lastLayoutSize) {
        lastLayoutSize = size();
        screen = QImage();
        ResizePaintPage();
    }
    if (screen.isNull()) {
        screen = QImage(size(), QImage::Format_RGB32);
        screen.fill(ToQColor(settings.color));
        for (TPaintPage* page : Pages())
            page->SetRect(page->destination);
    }
    Redraw();
}

void LMyFFTDrawPhase::ReleasePixels()
{
    plotPageDue = false;
    plotPageCurrent = false;
    screen = QImage();
    plotBackground = QImage();
    for (TPaintPage* page : Pages())
        page->Release();
}

std::array<TPaintPage*, 8> LMyFFTDrawPhase::Pages()
{
    return {&plotPage, &xLabelPage, &yLabelPage, &plotTitlePage, &xTitlePage, &yTitlePage, &rightMarginPage,
            &coordinatePage};
}

// ---- layout

PlotLayoutInput LMyFFTDrawPhase::MeasureLayout() const
{
    const QFontMetrics labels(settings.axisLabelFont.font);
    const QFontMetrics titles(settings.axisTitleFont.font);
    const QFontMetrics plotTitle(settings.plotTitleFont.font);
    const LabelFormat widest{settings.xLabelFormat.format,
                             std::max(settings.xLabelFormat.precision, settings.yLabelFormat.precision),
                             std::max(settings.xLabelFormat.digits, settings.yLabelFormat.digits)};

    PlotLayoutInput in;
    in.width = width();
    in.height = height();
    in.showXLabel = settings.showXLabel;
    in.showXTitle = settings.showXTitle;
    in.showYLabel = settings.showYLabel;
    in.showYTitle = settings.showYTitle;
    in.showPlotTitle = settings.showPlotTitle;
    in.xLabelHeight = labels.height();
    in.xTitleHeight = titles.height();
    in.yLabelWidth = WidestProbe(settings.axisLabelFont.font, widest, ProbeSet::ValueLabels);
    in.yTitleWidth = titles.horizontalAdvance(settings.yTitle);
    in.yTitleHeight = titles.height();
    in.plotTitleHeight = plotTitle.height();
    in.showCoordinates = settings.showCoordinates;
    if (in.showCoordinates) {
        in.coordinateWidth = WidestProbe(settings.mouseCoordFont.font, settings.yLabelFormat, ProbeSet::Coordinates);
        in.coordinateTextHeight = QFontMetrics(settings.mouseCoordFont.font).height();
    }
    return in;
}

void LMyFFTDrawPhase::ResizePaintPage()
{
    DrawDuePlots();
    plotPageCurrent = false;
    const std::optional<PlotLayout> layout = LayOutPlot(MeasureLayout());
    if (!layout)
        return;
    plotPage.SetRect(layout->plotArea);
    xLabelPage.SetRect(layout->xLabels);
    xTitlePage.SetRect(layout->xTitle);
    yLabelPage.SetRect(layout->yLabels);
    yTitlePage.SetRect(layout->yTitle);
    plotTitlePage.SetRect(layout->plotTitle);
    rightMarginPage.SetRect(layout->rightMargin);
    coordinatePage.SetRect(layout->coordinates);
    settings.showXLabel = layout->showXLabel;
    settings.showXTitle = layout->showXTitle;
    settings.showYLabel = layout->showYLabel;
    settings.showYTitle = layout->showYTitle;
    settings.showPlotTitle = layout->showPlotTitle;
    for (std::size_t i = 0; i < markers.size(); ++i)
        SetBlockPosition(ScreenX(markers[i].x), ScreenY(markers[i].y), static_cast<int>(i));
}

void LMyFFTDrawPhase::RelayOut()
{
    ResizePaintPage();
    if (settings.autoRedraw)
        Redraw();
}

// ---- mapping

double LMyFFTDrawPhase::ScreenX(double x) const
{
    return AxisOffset(settings.x, x, GetPlotWidth());
}

double LMyFFTDrawPhase::ScreenY(double y) const
{
    const double h = GetPlotHeight();
    return h - AxisOffset(settings.y, y, h);
}

double LMyFFTDrawPhase::PlotX(double pixelX) const
{
    return AxisValue(settings.x, pixelX - plotPage.destination.left(), GetPlotWidth());
}

double LMyFFTDrawPhase::PlotY(double pixelY) const
{
    const double h = GetPlotHeight();
    return AxisValue(settings.y, plotPage.destination.top() + h - pixelY, h);
}

int LMyFFTDrawPhase::GetPlotWidth() const
{
    return plotPage.Size().width();
}

int LMyFFTDrawPhase::GetPlotHeight() const
{
    return plotPage.Size().height();
}

QPoint LMyFFTDrawPhase::PlotAreaOrigin() const
{
    return plotPage.destination.topLeft();
}

double LMyFFTDrawPhase::FrequencyAxisPosition(double hz) const
{
    return ResponseGrid::AxisPosition(hz, GridPointsOf(settings.fftNumber), TopFrequencyOf(settings.sampleRate));
}

// ---- ranges

void LMyFFTDrawPhase::FindXMaxMin()
{
    if (!settings.xAutoScale)
        return;
    const Extent extent = FiniteExtent(curves.NewestFirst(), true);
    settings.x.min = extent.found ? extent.min : -1;
    settings.x.max = extent.found ? extent.max : 1;
    RepairRange(settings.x, LogXMinFactor);
}

void LMyFFTDrawPhase::FindYMaxMin()
{
    if (!settings.yAutoScale)
        return;
    const Extent extent = FiniteExtent(curves.NewestFirst(), false);
    settings.y.min = extent.found ? extent.min : -1;
    settings.y.max = extent.found ? extent.max : 1;
    RepairRange(settings.y, LogYMinFactor);
}

void LMyFFTDrawPhase::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
    settings.x.min = xMin;
    settings.x.max = xMax;
    settings.y.min = yMin;
    settings.y.max = yMax;
    RedrawAfterRangeChange();
}

void LMyFFTDrawPhase::RedrawAfterRangeChange()
{
    RepairRange(settings.x, LogXMinFactor);
    RepairRange(settings.y, LogYMinFactor);
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}
