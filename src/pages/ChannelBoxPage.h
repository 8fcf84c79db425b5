#pragma once

#include "pages/CurveOverlays.h"
#include "pages/ResizeRule.h"

#include <vector>

class PageHost;
class QWidget;

// The response box of every channel (rzgFftIn<X>, rzgFftOut<n>), and of the effect bus for its
// strip: the controls above the plot, and the total curves of the other channels of the side,
// laid over the plot by a row of toggles. Copies are taken lazily: a plot's overlays are brought
// up to date only when the plot comes on view.
class ChannelBoxPage {
public:
    explicit ChannelBoxPage(PageHost& host) : host(host), overlays(host) {}

    // Fills the response boxes the window has made.
    void Build();

    // Copies every channel whose total changed since the plot last took it, draws those whose
    // toggle is on, and repaints the plot. Only the channel plots 0..15 have overlays; a missing
    // toggle ends the refresh without a repaint.
    void RefreshOverlayCurves(int plot);
    // Shows or hides the toggles that show the channel on the other plots of its side; a
    // missing toggle leaves the rest as they are.
    void ShowOverlayToggles(int channel, bool show);

    static void AddWidthRules(std::vector<ResizeRule>& rules);

private:
    // The channel label, band buttons, view choice and EQ buttons; per-channel controls carry
    // the channel as Tag, band buttons the band as Tag and channel + 1 as their group.
    void BuildStrip(QWidget& box, int channel);

    PageHost& host;
    CurveOverlays overlays;
};
