/*
 * Builds the captions and channel toggle rows over the Gain page's two overview plots, and redraws
 * those plots from the channels' total curves. CurveOverlays holds the toggles and copies, draws
 * and repaints per plot and channel. The host's CurveDirtyMasks marks which totals changed since
 * an overview last drew them.
 */
#include "pages/GainPage.h"

#include "pages/CurveDirtyMasks.h"
#include "pages/GainPageLayout.h"
#include "pages/OverlayRules.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/LLabel.h"
#include "platform/LLampButton.h"
#include "protocol/ChannelIndex.h"

namespace Layout = GainPageLayout;

namespace {

// The input overview comes first, then the output overview; each loop below walks both in this
// order.
constexpr int Overviews[] = {OverlayPlot::InputOverview, OverlayPlot::OutputOverview};

} // namespace

void GainPage::Build()
{
    auto& box = *host.FindControlAs<QWidget>("rzgFftGain");
    PlaceControl<LLabel>(box, "lbFftGainIn", Layout::InputCaption, 0);
    overlays.BuildToggleRow(box, OverlayPlot::InputOverview, Layout::InputToggles);
    PlaceControl<LLabel>(box, "lbFftGainOut", Layout::OutputCaption, 0);
    overlays.BuildToggleRow(box, OverlayPlot::OutputOverview, Layout::OutputToggles);
    // Only the first channel of each overview's list starts drawn; the rest stay off until
    // toggled.
    for (int plot : Overviews)
        overlays.Toggle(plot, OverlaidChannels(plot).front())->SetActive(true);
}

void GainPage::RefreshOverviewCurves()
{
    // Every overlaid total is copied, whether or not its toggle is on, before any drawing starts.
    for (int plot : Overviews)
        for (int channel : OverlaidChannels(plot))
            overlays.Copy(plot, channel);
    CurveDirtyMasks& dirty = host.CurveDirty();
    for (int plot : Overviews) {
        for (int channel : OverlaidChannels(plot)) {
            LLampButton* toggle = overlays.Toggle(plot, channel);
            if (!toggle)
                return;
            if (toggle->GetActive() && dirty.IsSet(plot, channel)) {
                dirty.Clear(plot, channel);
                overlays.Draw(plot, channel, true);
            }
        }
    }
    for (int plot : Overviews)
        overlays.Repaint(plot);
}

bool GainPage::ShowOverviewToggle(int channel, bool show)
{
    // The overview is chosen by the channel's side, so callers pass only the channel.
    const int plot = OverviewOf(channel);
    LLampButton* toggle = overlays.Toggle(plot, channel);
    if (!toggle)
        return false;
    overlays.ShowToggle(plot, *toggle, show);
    return true;
}

void GainPage::AddWidthRules(std::vector<ResizeRule>& rules)
{
    using Property = ResizeRule::Property;
    // Both toggle rows and the output caption keep their left positions from the layout constants;
    // the extra arguments are given only for the input row and the output caption.
    rules.push_back({OverlayRowName(OverlayPlot::InputOverview), Property::Left, Layout::InputToggles.row.left(), 1, 2});
    rules.push_back({OverlayRowName(OverlayPlot::OutputOverview), Property::Left, Layout::OutputToggles.row.left()});
    rules.push_back({QStringLiteral("lbFftGainOut"), Property::Left, Layout::OutputCaption.left(), 1, 2});
}
