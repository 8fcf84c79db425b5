#pragma once

#include "controls/BandDecorations.h"
#include "controls/PaintPage.h"
#include "controls/PlotLayout.h"
#include "controls/PlotSettings.h"
#include "controls/ResponseView.h"
#include "controls/TPlotList.h"
#include "platform/ControlEvents.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

// The response plot: curves over a logarithmic frequency axis with grid, labels, band markers
// and the selected band's display. Everything is drawn into off-screen pages; the screen gets
// whole finished pages only (the plot page when a caller asks with UpdateCurvePage), and an
// expose only blits what was copied last.
class LMyFFTDrawPhase : public QWidget, public ResponseView {
    Q_OBJECT

public:
    explicit LMyFFTDrawPhase(QWidget* parent = nullptr);

    // Curves. Each returns true when the id existed (only its points change) and redraws the
    // plot page without showing it.
    bool FFTDraw(const double* y, int count, int id, TColor color, TMyPlotStyle style) override;
    bool FFTDraw(const double* x, const double* y, int count, int id, TColor color, TMyPlotStyle style);
    // x spread evenly from xFirst to xLast; needs two points at least.
    bool FFTDraw(const double* y, int count, double xFirst, double xLast, int id, TColor color, TMyPlotStyle style);
    bool RemovePlot(int id) override;
    bool SetPlotColor(TColor color, int id);
    bool SetPlotStyle(TMyPlotStyle style, int id);
    const TPlotList& Curves() const;

    // Drawing.
    void Redraw();
    void DrawPlotsAndLabels();
    void DrawPlotsAndLabelsNoUpdate();
    void DrawAllPlots();
    void DrawXAxisLabels();
    void DrawYAxisLabels();
    void DrawTitles();
    void UpdateCurvePage();
    void RedrawScreen();
    // What the control shows: the last copied pages.
    const QImage& Screen() const;

    // Mapping between axis values and plot-area pixels; PlotX and PlotY take control pixels.
    double ScreenX(double x) const;
    double ScreenY(double y) const;
    double PlotX(double pixelX) const;
    double PlotY(double pixelY) const;
    int GetPlotWidth() const;
    int GetPlotHeight() const;
    // The plot area's top left corner on the control.
    QPoint PlotAreaOrigin() const;

    // Ranges.
    void FindXMaxMin();
    void FindYMaxMin();
    void SetXYMinMax(double xMin, double xMax, double yMin, double yMax);

    // Band markers, indexes 0 to 49 (others are ignored), and the selected band's display.
    void DrawBlock(double y, double x, TColor color, int index, bool hidden, int shape) override;
    void SetBlockParameter(int index, double frequencyHz, double gainDb, double q, int sectionType) override;
    void SetBlockPosition(double screenX, double screenY, int index);
    // The marker's position in plot-area pixels.
    QPoint GetBlockPos(int index) const;
    const BandMarker& Block(int index) const;
    void SetParameterDisplay(bool show);
    bool GetParameterDisplay() const { return parameterDisplay; }
    void DrawParam(int bandType, double gainDb, double x, float frequencyHz, double q, TColor color) override;
    void DrawCurveFill(int bandType, const double* values, int count) override;
    void SetCurveDisplay(bool show) override;
    const SelectedBand& SelectedBandDisplay() const;
    // One free text over the plot (font size in points); an empty text shows nothing.
    void DrawTextA(int x, int y, int fontSize, TColor color, const QString& fontName, const QString& text);
    const FreeText& FreeTextDisplay() const;

    // Properties.
    const PlotSettings& Settings() const;
    void SetAutoRedraw(bool value);
    void SetColor(TColor value);
    void SetAxisColor(TColor value);
    void SetGridColor(TColor value);
    void SetAxisStyle(TMyAxisStyle value);
    void SetXAxisFormat(TMyAxisFormat value);
    void SetYAxisFormat(TMyAxisFormat value);
    void SetShowXLabel(bool value);
    void SetShowYLabel(bool value);
    void SetXAutoScale(bool value);
    void SetYAutoScale(bool value);
    void SetYLabelScale(double value);
    void SetXMax(double value);
    void SetXMin(double value);
    void SetYMax(double value);
    void SetYMin(double value);
    void SetXLabelFormat(const LabelFormat& value);
    void SetYLabelFormat(const LabelFormat& value);
    void SetPointSize(int value);
    void SetShowVertGrid(bool value);
    void SetShowHorzGrid(bool value);
    void SetShowVertTicks(bool value);
    void SetShowHorzTicks(bool value);
    void SetVertTickLength(int value);
    void SetHorzTickLength(int value);
    void SetNumVertGrid(int value);
    void SetNumHorzGrid(int value);
    void SetShowXTitle(bool value);
    void SetShowYTitle(bool value);
    void SetShowPlotTitle(bool value);
    void SetXTitle(const QString& value);
    void SetYTitle(const QString& value);
    void SetYLabel(const QString& value);
    void SetPlotTitle(const QString& value);
    void SetPlotTitleFont(const PlotFont& value);
    void SetAxisTitleFont(const PlotFont& value);
    void SetAxisLabelFont(const PlotFont& value);
    void SetShowCoordinates(bool value);
    void SetMouseCoordFont(const PlotFont& value);
    void SetMouseControl(bool value);
    void SetFFTNuimber(TFFTNumber value);
    void SetSampleRate(TSampleRate value);

    // The plot's own mouse navigation, positions relative to the control. Nothing routes the
    // plot's events here by itself: an owner that wants it calls these from its handlers. A left
    // drag pans; with Alt it zooms (right and up widen); with Ctrl it draws a rubber band and
    // zooms to it on release. A move shows the axis values under the pointer in the coordinate
    // box unless it pans or zooms; a double click fits the ranges to the curves again.
    void MouseDown1(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void MouseMove1(Qt::KeyboardModifiers shift, QPoint position);
    void MouseUp1(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void DblClick1();
    // The axis values under the pointer at the last navigation move.
    double MouseX() const { return mouseX; }
    double MouseY() const { return mouseY; }
    // The rubber band on the control while one is drawn.
    std::optional<QRect> RubberBand() const;
    // Redraws the "x = " and "y = " box from MouseX and MouseY and shows it.
    void DrawMouseCoord();
    // The coordinate box's place on the control; empty when it is not shown.
    QRect CoordinateBox() const;

    // The plot's mouse, positions relative to the control: press, move (with mouse tracking on,
    // also with no button held) and release. Hiding the plot, its window losing activation or a
    // move without the held button while a button is held reports its release, so no drag
    // outlives the plot on view or the grab.
    MouseEvent OnMouseDown;
    MouseEvent OnMouseMove;
    MouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Lays out when the size changed since the last layout, then draws everything.
    void PaintControl();
    void ReleasePixels();
    std::array<TPaintPage*, 8> Pages();
    void ResizePaintPage();
    PlotLayoutInput MeasureLayout() const;
    void CopyPage(const TPaintPage& page);
    void CopyPlotPage();
    void RedrawAfterRangeChange();
    void RedrawAfterCurveChange();
    void DrawPlotsWhenNeeded();
    void DrawDuePlots();
    void RelayOut();
    bool CanDraw() const;

    // Part of the plot page: grid, ticks, axis lines and curves.
    void DrawBackground();
    void DrawGrid(QPainter& painter) const;
    void DrawTicks(QPainter& painter) const;
    void DrawAxis(QPainter& painter) const;
    void DrawOnePlot(QPainter& painter, const TPlotListMember& curve) const;
    double FrequencyAxisPosition(double hz) const;

    // Decorations, painted over each copy of the plot page.
    void PaintDecorations(QPainter& painter) const;
    void BlockPaint(QPainter& painter) const;
    void TextPaint(QPainter& painter) const;
    void CuveDisplayPaint(QPainter& painter) const;
    void ShowParam(QPainter& painter, int bandType, double gainDb, double x, float frequencyHz, double q,
                   TColor color, bool forSelectedBand) const;
    void PaintBandFill(QPainter& painter) const;

    // Reports the held button's release that never came; nothing when none is held.
    void ReportLostRelease(QPoint position);

    // Navigation.
    enum class Navigation { None, Pan, Zoom, RubberBand };
    void InvertRubberBand();
    void MoveRanges(QPoint delta);
    QString DecorationFontFamily() const;

    PlotSettings settings;
    TPlotList curves;
    TPaintPage plotPage, xLabelPage, yLabelPage, plotTitlePage, xTitlePage, yTitlePage, rightMarginPage,
        coordinatePage;
    QImage screen;
    // The plot page's grid, ticks and axis lines, and the settings they were drawn with.
    QImage plotBackground;
    PlotSettings backgroundSettings;
    QSize lastLayoutSize;
    std::array<BandMarker, BandMarkerCount> markers{};
    SelectedBand selected;
    bool parameterDisplay = false;
    // Set by the settings whose setters do not redraw the axis labels themselves.
    bool axisLabelsDue = true;
    // The curves changed since the plot page was last drawn.
    bool plotPageDue = false;
    // The plot page holds what drawing every curve with pageSettings gives, nothing since.
    bool plotPageCurrent = false;
    PlotSettings pageSettings;
    FreeText freeText;
    Qt::MouseButton heldButton = Qt::NoButton;
    Navigation navigation = Navigation::None;
    QPoint lastMouse;
    QPoint rubberAnchor;
    // Its corner and size: the release zooms to the corner and the corner plus the size.
    std::optional<QRect> rubberBand;
    double mouseX = 0;
    double mouseY = 0;
};
