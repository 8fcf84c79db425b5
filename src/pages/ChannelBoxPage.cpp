/*
 * Builds the strip above each channel's response plot and keeps the overlay curves of the other
 * channels current. Build walks every box channel. For each one it places the label, the band
 * buttons, the view choice and the EQ buttons, and on channel plots it adds the toggle row that
 * CurveOverlays owns. Overlays are refreshed through the host's dirty masks: RefreshOverlayCurves
 * copies only the channels that were marked since the last refresh and draws those whose toggle is
 * lit. AddWidthRules supplies the rules that shift the toggle row and the EQ buttons with extra
 * window width.
 */
#include "pages/ChannelBoxPage.h"

#include "pages/ChannelBoxLayout.h"
#include "pages/ChannelNames.h"
#include "pages/CurveDirtyMasks.h"
#include "pages/OverlayRules.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "platform/LLampButton.h"
#include "platform/LRadioButton.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

namespace Layout = ChannelBoxLayout;

void ChannelBoxPage::Build()
{
    for (int channel : BoxChannels()) {
        auto& box = *host.FindControlAs<QWidget>("rzgFft" + ChannelSuffix(channel));
        BuildStrip(box, channel);
        if (IsChannelPlot(channel))
            overlays.BuildToggleRow(box, channel, Layout::OverlayToggles);
    }
}

void ChannelBoxPage::BuildStrip(QWidget& box, int channel)
{
    const QString suffix = ChannelSuffix(channel);
    // The effect bus has no channel label; its strip starts with the band buttons.
    if (channel != ChannelIndex::EffectChannel)
        PlaceControl<LLabel>(box, "lbFftChannel" + suffix, Layout::ChannelLabel, channel)->SetFontColor(clLime);
    // Buttons sit 28 px apart from x 88; for example, band 3 starts at 88 + 3 × 28 = 172.
    for (int band = 0; band < LUnitControl::BandCount(channel); ++band) {
        const QRect place(Layout::BandButtonLeft + band * Layout::BandButtonStep, Layout::StripTop,
                          Layout::BandButtonWidth, Layout::StripHeight);
        auto* button = PlaceControl<LBitmapButton>(box, QStringLiteral("rzbEq%1").arg(band + 1) + suffix, place, band);
        button->SetCaption(QString::number(band + 1));
        // Each channel's band buttons get their own group: channel 0 uses group 1 and the effect
        // bus (18) uses group 19, so selecting a band never releases another channel's button.
        button->SetGroupIndex(channel + 1);
    }
    // The gain view starts checked.
    PlaceControl<LRadioButton>(box, "rbShowGain" + suffix, Layout::ShowGain, channel)->SetChecked(true);
    PlaceControl<LRadioButton>(box, "rbShowPhase" + suffix, Layout::ShowPhase, channel);
    // A push button: "BYPASS" on the plot shows the state.
    PlaceControl<LBitmapButton>(box, "vrbEqBypass" + suffix, Layout::Bypass, channel)->SetFamily(ButtonFamily::Bypass);
    PlaceControl<LBitmapButton>(box, "vrbEqReset" + suffix, Layout::Reset, channel);
    PlaceControl<LLampButton>(box, "vrbEqShowAll" + suffix, Layout::ShowAll, channel);
}

void ChannelBoxPage::RefreshOverlayCurves(int plot)
{
    // The block pages (16..20) pass their page number: they have no overlays.
    if (!IsChannelPlot(plot))
        return;
    CurveDirtyMasks& dirty = host.CurveDirty();
    for (int channel : OverlaidChannels(plot)) {
        LLampButton* toggle = overlays.Toggle(plot, channel);
        // A missing toggle returns at once, which leaves later channels dirty and skips the
        // repaint.
        if (!toggle)
            return;
        // Clean channels keep the copy they already have.
        if (!dirty.IsSet(plot, channel))
            continue;
        dirty.Clear(plot, channel);
        // The copy is taken whether or not the toggle is on; only the drawing depends on the
        // toggle.
        overlays.Copy(plot, channel);
        if (toggle->GetActive())
            overlays.Draw(plot, channel, true);
    }
    // One repaint covers all the curves drawn above.
    overlays.Repaint(plot);
}

void ChannelBoxPage::ShowOverlayToggles(int channel, bool show)
{
    // The plots that can show the channel are the other channel plots of its side.
    for (int plot : OverlaidChannels(channel)) {
        LLampButton* toggle = overlays.Toggle(plot, channel);
        if (!toggle)
            return;
        overlays.ShowToggle(plot, *toggle, show);
    }
}

void ChannelBoxPage::AddWidthRules(std::vector<ResizeRule>& rules)
{
    using Property = ResizeRule::Property;
    for (int channel : BoxChannels()) {
        const QString suffix = ChannelSuffix(channel);
        // Only channel plots have a toggle row to move; the three EQ buttons get rules for every
        // box channel, the effect bus included.
        if (IsChannelPlot(channel))
            rules.push_back({OverlayRowName(channel), Property::Left, Layout::OverlayToggles.row.left(), 1, 2});
        rules.push_back({"vrbEqBypass" + suffix, Property::Left, Layout::Bypass.left()});
        rules.push_back({"vrbEqReset" + suffix, Property::Left, Layout::Reset.left()});
        rules.push_back({"vrbEqShowAll" + suffix, Property::Left, Layout::ShowAll.left()});
    }
}
