#pragma once

#include "platform/core/Timer.h"

#include <QPoint>
#include <QPointer>

#include <vector>

class CutFilterPage;
class EqEditPage;
class LMyFFTDrawPhase;
class PageHost;
class QObject;
class TMyPEQAllpass;

// Dragging the markers on the channel plots: an EQ band to a new frequency and gain, a cut
// filter to a new corner frequency; the cross cursor over a marker. Only the markers a plot
// draws can be hit: its bands on the channel and effect-bus plots, the two cut filters on the
// input and output plots; the overview plots have none.
class PlotMouseEdit {
public:
    static constexpr int NoDrag = -1;
    static constexpr int LowCutSlot = 10;
    static constexpr int HighCutSlot = 11;

    PlotMouseEdit(PageHost& host, EqEditPage& eqEdit, CutFilterPage& cutFilters)
        : host(host), eqEdit(eqEdit), cutFilters(cutFilters)
    {
    }
    // The plots outlive their window's pages: they must not call back into a page that is gone.
    ~PlotMouseEdit();
    PlotMouseEdit(const PlotMouseEdit&) = delete;
    PlotMouseEdit& operator=(const PlotMouseEdit&) = delete;

    // Binds press, move and release on all nineteen plots and turns mouse tracking on.
    void Bind();

    void fftDrawInAMouseDown(QObject* sender, Qt::MouseButton button, QPoint at);
    void fftDrawInAMouseMove(QObject* sender, QPoint at);
    void fftDrawInAMouseUp(QObject* sender);
    void tmMouseEqCurveTimer();

    int DragPoint() const { return dragPoint; }

private:
    // Where the pointer stands in the plot area and in the plot's units.
    struct Pointer {
        double pixelX;      // from the plot area's left edge
        double depth;       // the level down from the top of the axis, in dB
        double frequencyBin; // on the plot's x axis
    };
    struct PendingBand {
        int channel = 0;
        int band = 0;
        int type = 0;
        double frequency = 0;
        double gain = 0;
        double q = 0;
        bool bypass = false;
    };

    Pointer Measure(const LMyFFTDrawPhase& plot, QPoint at) const;
    // The reference gain of a slot: its band's gain, 0 dB for the cut filters.
    static double ReferenceGain(const TMyPEQAllpass& editor, int slot);
    bool Hits(const LMyFFTDrawPhase& plot, const TMyPEQAllpass& editor, int slot, QPoint at, double scale) const;
    // The lowest slot that the plot draws and the pointer hits; NoDrag for none.
    int HitSlot(const LMyFFTDrawPhase& plot, const TMyPEQAllpass& editor, QPoint at, double scale) const;
    void DragBand(int channel, TMyPEQAllpass& editor, double frequency, double gain);
    void DragCut(int channel, TMyPEQAllpass& editor, double frequency);
    void SetDragPoint(int slot);

    PageHost& host;
    EqEditPage& eqEdit;
    CutFilterPage& cutFilters;
    int dragPoint = NoDrag;
    // The last pointer position a move saw, on any plot.
    QPoint lastMove{-1, -1};
    PendingBand pending;
    std::vector<QPointer<LMyFFTDrawPhase>> boundPlots;
    Timer tmMouseEqCurve{1, [this] { tmMouseEqCurveTimer(); }};
};
