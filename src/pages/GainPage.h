#pragma once

#include "pages/CurveOverlays.h"
#include "pages/ResizeRule.h"

#include <vector>

class PageHost;

// The Gain page (page 21): the overview plots of the eight inputs' and the eight outputs' total
// curves (plots 16 and 17), each with a row of toggles that picks the channels drawn.
class GainPage {
public:
    explicit GainPage(PageHost& host) : host(host), overlays(host) {}

    // The side captions and the toggle rows in the page's response box, which the window has
    // made with both plots; input A's and output 1's toggles start on.
    void Build();

    // Copies all sixteen totals, draws those whose toggle is on and whose total changed since
    // the overview last drew it, and repaints both overviews. A changed total whose toggle is
    // off stays marked; a missing toggle ends the refresh without a repaint.
    void RefreshOverviewCurves();
    // Shows or hides the channel's toggle on its overview; false when the toggle is missing.
    bool ShowOverviewToggle(int channel, bool show);

    static void AddWidthRules(std::vector<ResizeRule>& rules);

private:
    PageHost& host;
    CurveOverlays overlays;
};
