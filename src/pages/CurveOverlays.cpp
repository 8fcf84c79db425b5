/*
 * Builds the overlay toggle rows and moves channel totals between plots. Copy assigns a channel's
 * total section into another plot's overlay slot, Draw shows or hides that slot, and Repaint
 * redraws the plot control, so a change shows only once all three have run. Each toggle carries
 * its channel as Tag and its row box carries the plot, which lets one click handler serve every
 * plot. That handler and ShowToggle both clear the plot's bit for the channel in the host's
 * CurveDirtyMasks.
 */
#include "pages/CurveOverlays.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/Plot.h"
#include "pages/CurveDirtyMasks.h"
#include "pages/OverlayRules.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/Colors.h"
#include "platform/ComponentRegistry.h"
#include "platform/LGroupBox.h"
#include "platform/LLampButton.h"
#include "protocol/ChannelIndex.h"

#include <atomic>

namespace {

// Relaxed order is enough because the counter only adds up copies and orders no other data.
std::atomic<std::uint64_t> copiedOverlays{0};

// The page buttons' captions, which the toggles repeat whatever the language.
QString ToggleCaption(int channel)
{
    // Outputs are numbered within their side, so the first output reads Out1; any channel that is
    // not an input takes the Out form.
    return KindOf(channel) == ChannelKind::Input ? QStringLiteral("In%1").arg(channel + 1)
                                                 : QStringLiteral("Out%1").arg(IndexInSide(channel) + 1);
}

} // namespace

void CurveOverlays::BuildToggleRow(QWidget& parent, int plot, const ToggleRowLayout& layout)
{
    auto* row = PlaceControl<LGroupBox>(parent, OverlayRowName(plot), layout.row, plot);
    QRect place = layout.firstToggle;
    for (int channel : OverlaidChannels(plot)) {
        auto* toggle = PlaceControl<LLampButton>(*row, OverlayToggleName(plot, channel), place, channel);
        toggle->SetCaption(ToggleCaption(channel));
        toggle->SetFontColor(CurveColorOf(channel));
        toggle->SetLampColor(ToQColor(CurveColorOf(channel)));
        // The toggles call back into this object, so it must outlive them.
        toggle->OnClick = [this](QObject* sender) { vrbShowBInAClick(sender); };
        // Each further toggle sits toggleStep pixels to the right of the one before it.
        place.translate(layout.toggleStep, 0);
    }
}

LLampButton* CurveOverlays::Toggle(int plot, int channel) const
{
    return host.FindControlAs<LLampButton>(OverlayToggleName(plot, channel));
}

void CurveOverlays::Copy(int plot, int channel)
{
    host.PlotOf(plot).Section(OverlaySlot(plot, channel)).curve = host.PlotOf(channel).Section(Plot::TotalSection).curve;
    copiedOverlays.fetch_add(1, std::memory_order_relaxed);
}

void CurveOverlays::Draw(int plot, int channel, bool shown)
{
    Plot& target = host.PlotOf(plot);
    if (shown)
        target.ShowCurve(OverlaySlot(plot, channel), CurveColorOf(channel));
    else
        target.HideCurve(OverlaySlot(plot, channel));
}

void CurveOverlays::Repaint(int plot)
{
    host.PlotControlOf(plot).UpdateCurvePage();
}

void CurveOverlays::vrbShowBInAClick(QObject* sender)
{
    auto* toggle = qobject_cast<LLampButton*>(sender);
    if (!toggle || !toggle->parent())
        return;
    // Plot and channel come from the tags set in BuildToggleRow: the row box holds the plot, the
    // toggle holds the channel.
    const int plot = GetTag(toggle->parent());
    const int channel = GetTag(toggle);
    host.CurveDirty().Clear(plot, channel);
    Draw(plot, channel, toggle->GetActive());
    Repaint(plot);
}

void CurveOverlays::ShowToggle(int plot, LLampButton& toggle, bool show)
{
    toggle.setVisible(show);
    if (show)
        return;
    const int channel = GetTag(&toggle);
    // Without this the lamp would still read on after Draw below has removed the curve.
    toggle.SetActive(false);
    host.CurveDirty().Clear(plot, channel);
    // The plot is not repainted here.
    Draw(plot, channel, false);
}

std::uint64_t CopiedOverlayCount()
{
    return copiedOverlays.load(std::memory_order_relaxed);
}
