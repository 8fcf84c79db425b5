// Other channels' total curves over the plots: the channel boxes and the Gain page own them;
// the window marks changed totals and says which plot is on view.

#include "mainwindow/TfmMain.h"

#include "pages/ChannelNames.h"
#include "pages/OverlayRules.h"

void TfmMain::MarkCurveDirty(int channel)
{
    curveDirty.Mark(channel);
}

void TfmMain::RefreshOverviewCurves()
{
    gainPage.RefreshOverviewCurves();
}

void TfmMain::RefreshOverlayCurves(int page)
{
    channelBoxes.RefreshOverlayCurves(page);
}

// A member's page shows its leader's plot, so that is the plot brought up to date.
void TfmMain::RefreshOverlaysOnView()
{
    if (currentPage == GainPage)
        RefreshOverviewCurves();
    else
        RefreshOverlayCurves(IsChannelPlot(currentPage) ? currentChannel : currentPage);
}

void TfmMain::ShowChannelOverlayButtons(int channel, bool show)
{
    if (!IsChannelPlot(channel) || !FindComponent("rzbMenu" + ChannelSuffix(channel)))
        return;
    if (gainPage.ShowOverviewToggle(channel, show))
        channelBoxes.ShowOverlayToggles(channel, show);
}
