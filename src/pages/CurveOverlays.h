#pragma once

#include <QRect>

#include <cstdint>

class LLampButton;
class PageHost;
class QObject;
class QWidget;

// Where a row of overlay toggles sits in its box, and its toggles inside the row.
struct ToggleRowLayout {
    QRect row;
    QRect firstToggle;
    int toggleStep;
};

// What the channel boxes and the Gain page do alike with the total curves of other channels
// laid over a plot: the row of toggles that switch them, copying a total into its slot, and
// drawing or removing it. The copies are plain data of the plot; nothing here computes a curve.
class CurveOverlays {
public:
    explicit CurveOverlays(PageHost& host) : host(host) {}

    // The plot's row inside parent, carrying the plot as Tag, with one toggle per channel the
    // plot can show: Tag the channel, captioned "In1".."Out8" in the channel's curve colour, off.
    void BuildToggleRow(QWidget& parent, int plot, const ToggleRowLayout& layout);
    LLampButton* Toggle(int plot, int channel) const;

    // The 4096 points of the channel's total into its slot on the plot.
    void Copy(int plot, int channel);
    // Draws the slot as last copied, in the channel's colour, or removes it; the plot is not
    // repainted.
    void Draw(int plot, int channel, bool shown);
    void Repaint(int plot);

    // The click handler of every toggle, on the channel plots and the overviews alike: the
    // curve comes or goes at once, as last copied, and counts as taken.
    void vrbShowBInAClick(QObject* sender);
    // A hidden toggle is also switched off and its curve removed; shown again, it stays off.
    void ShowToggle(int plot, LLampButton& toggle, bool show);

private:
    PageHost& host;
};

// How many totals have been copied into overlay slots in this process, for the benchmarks.
std::uint64_t CopiedOverlayCount();
