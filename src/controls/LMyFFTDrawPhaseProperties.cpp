// The published properties of the response plot and what each change redraws.
#include "controls/LMyFFTDrawPhase.h"

#include <QPainter>

#include <algorithm>

const PlotSettings& LMyFFTDrawPhase::Settings() const
{
    return settings;
}

// `DrawDuePlots` runs while the old flag still holds. Switching auto redraw on then calls
// `Redraw`, so changes made while it was off appear at once.
void LMyFFTDrawPhase::SetAutoRedraw(bool value)
{
    DrawDuePlots();
    settings.autoRedraw = value;
    if (value)
        Redraw();
}

void LMyFFTDrawPhase::SetColor(TColor value)
{
    settings.color = value;
    if (settings.autoRedraw)
        Redraw();
}

// Unlike the other colour setters, this one ignores `autoRedraw`. It marks the plot page stale and
// paints the axis straight onto it, provided the widget can draw and the page has a size.
void LMyFFTDrawPhase::SetAxisColor(TColor value)
{
    DrawDuePlots();
    settings.axisColor = value;
    plotPageCurrent = false;
    if (!CanDraw() || plotPage.IsEmpty())
        return;
    QPainter painter(&plotPage.image);
    DrawAxis(painter);
}

void LMyFFTDrawPhase::SetGridColor(TColor value)
{
    settings.gridColor = value;
    if (settings.autoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawPhase::SetAxisStyle(TMyAxisStyle value)
{
    settings.axisStyle = value;
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

// The format is stored first, so `FindXMaxMin` and the later `SetAxisFormat` both see the new one.
void LMyFFTDrawPhase::SetXAxisFormat(TMyAxisFormat value)
{
    settings.x.format = value;
    FindXMaxMin();
    SetAxisFormat(settings.x, value);
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetYAxisFormat(TMyAxisFormat value)
{
    settings.y.format = value;
    FindYMaxMin();
    SetAxisFormat(settings.y, value);
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

// Label visibility goes through `RelayOut` instead of the `autoRedraw` check used by the setters
// that only draw.
void LMyFFTDrawPhase::SetShowXLabel(bool value)
{
    settings.showXLabel = value;
    RelayOut();
}

void LMyFFTDrawPhase::SetShowYLabel(bool value)
{
    settings.showYLabel = value;
    RelayOut();
}

void LMyFFTDrawPhase::SetXAutoScale(bool value)
{
    settings.xAutoScale = value;
    FindXMaxMin();
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetYAutoScale(bool value)
{
    settings.yAutoScale = value;
    FindYMaxMin();
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetYLabelScale(double value)
{
    settings.yLabelScale = value;
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

// Only this bound changes; the other keeps its value. `RedrawAfterRangeChange` decides what is
// drawn.
void LMyFFTDrawPhase::SetXMax(double value)
{
    settings.x.max = value;
    RedrawAfterRangeChange();
}

void LMyFFTDrawPhase::SetXMin(double value)
{
    settings.x.min = value;
    RedrawAfterRangeChange();
}

void LMyFFTDrawPhase::SetYMax(double value)
{
    settings.y.max = value;
    RedrawAfterRangeChange();
}

void LMyFFTDrawPhase::SetYMin(double value)
{
    settings.y.min = value;
    RedrawAfterRangeChange();
}

// Reapplying the current show flag gives a new format the same relayout as toggling the labels.
void LMyFFTDrawPhase::SetXLabelFormat(const LabelFormat& value)
{
    settings.xLabelFormat = value;
    SetShowXLabel(settings.showXLabel);
}

void LMyFFTDrawPhase::SetYLabelFormat(const LabelFormat& value)
{
    settings.yLabelFormat = value;
    SetShowYLabel(settings.showYLabel);
}

// Sizes are pulled into 1 to 10: 0 becomes 1 and 25 becomes 10.
void LMyFFTDrawPhase::SetPointSize(int value)
{
    settings.pointSize = std::clamp(value, 1, 10);
    if (settings.autoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawPhase::SetShowVertGrid(bool value)
{
    settings.showVertGrid = value;
    if (settings.autoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawPhase::SetShowHorzGrid(bool value)
{
    settings.showHorzGrid = value;
    if (settings.autoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawPhase::SetShowVertTicks(bool value)
{
    settings.showVertTicks = value;
    if (settings.autoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawPhase::SetShowHorzTicks(bool value)
{
    settings.showHorzTicks = value;
    if (settings.autoRedraw)
        DrawAllPlots();
}

// A tick may be at most as long as the widget is high. `std::max` with 0 keeps the clamp's upper
// bound from falling below its lower one, which `std::clamp` requires.
void LMyFFTDrawPhase::SetVertTickLength(int value)
{
    settings.vertTickLength = std::clamp(value, 0, std::max(height(), 0));
    if (settings.autoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawPhase::SetHorzTickLength(int value)
{
    settings.horzTickLength = std::clamp(value, 0, std::max(width(), 0));
    if (settings.autoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawPhase::SetNumVertGrid(int value)
{
    // Negative counts are stored as 0, e.g. -3 gives 0.
    settings.numVertGrid = std::max(value, 0);
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetNumHorzGrid(int value)
{
    settings.numHorzGrid = std::max(value, 0);
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetShowXTitle(bool value)
{
    settings.showXTitle = value;
    RelayOut();
}

void LMyFFTDrawPhase::SetShowYTitle(bool value)
{
    settings.showYTitle = value;
    RelayOut();
}

void LMyFFTDrawPhase::SetShowPlotTitle(bool value)
{
    settings.showPlotTitle = value;
    RelayOut();
}

void LMyFFTDrawPhase::SetXTitle(const QString& value)
{
    settings.xTitle = value;
    if (settings.autoRedraw)
        DrawTitles();
}

// The Y title lays the pages out again before it is drawn, while the X and plot titles only
// redraw.
void LMyFFTDrawPhase::SetYTitle(const QString& value)
{
    settings.yTitle = value;
    ResizePaintPage();
    if (settings.autoRedraw)
        DrawTitles();
}

void LMyFFTDrawPhase::SetYLabel(const QString& value)
{
    settings.yLabel = value;
    ResizePaintPage();
    if (settings.autoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawPhase::SetPlotTitle(const QString& value)
{
    settings.plotTitle = value;
    if (settings.autoRedraw)
        DrawTitles();
}

void LMyFFTDrawPhase::SetPlotTitleFont(const PlotFont& value)
{
    settings.plotTitleFont = value;
    RelayOut();
}

void LMyFFTDrawPhase::SetAxisTitleFont(const PlotFont& value)
{
    settings.axisTitleFont = value;
    RelayOut();
}

void LMyFFTDrawPhase::SetAxisLabelFont(const PlotFont& value)
{
    settings.axisLabelFont = value;
    RelayOut();
}

// Plots already due are drawn under the old FFT number. The axis labels are only marked due here,
// not redrawn.
void LMyFFTDrawPhase::SetFFTNuimber(TFFTNumber value)
{
    DrawDuePlots();
    settings.fftNumber = value;
    axisLabelsDue = true;
}

void LMyFFTDrawPhase::SetSampleRate(TSampleRate value)
{
    DrawDuePlots();
    settings.sampleRate = value;
    axisLabelsDue = true;
}
