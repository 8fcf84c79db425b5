/*
 * Wires the low-cut and high-cut controls of both page sides to handlers that read the page's
 * slope and slider, store the filter's half of the channel's cut-filter record through
 * LUnitControl, and redraw the filter on the channel's plot. Controls are found by names built
 * from a prefix, the filter name and the loaded side's suffix, so a handler does nothing while a
 * control is missing or the host is refreshing. Slope and bypass changes redraw at once. A slider
 * move only queues its redraw: QueueRedraw keeps the latest request per filter and enables
 * tmHpLpCurve, whose handler turns the timer off and redraws each pending filter once.
 */
#include "pages/CutFilterPage.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/Plot.h"
#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/PageHost.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

namespace {

using Filter = CutFilterPage::Filter;

// The band-information type of each filter's marker.
constexpr int LowCutInfoType = 5;
constexpr int HighCutInfoType = 6;

QString NameOf(Filter filter)
{
    return filter == Filter::LowCut ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
}

std::uint32_t Half(int slope, int frequencyCode)
{
    // Slope goes in the low 16 bits and the frequency code above them: slope 2 with code 100 gives
    // 0x00640002.
    return static_cast<std::uint32_t>(slope) | static_cast<std::uint32_t>(frequencyCode) << 16;
}

} // namespace

void CutFilterPage::Bind()
{
    // Both sides are bound, but each handler looks up the controls of the side loaded at call time
    // through Side().
    for (const QString& side : {QStringLiteral("InA"), QStringLiteral("Out1")}) {
        for (Filter filter : {Filter::LowCut, Filter::HighCut}) {
            const QString which = NameOf(filter);
            if (auto* slider = host.FindControlAs<LSlider>("is" + which + "Freq" + side))
                slider->OnChange = [this, filter](QObject*) { isCutFreqChange(filter); };
            if (auto* slope = host.FindControlAs<LComboBox>("rzc" + which + "Slop" + side)) {
                slope->OnChange = [this, filter](QObject*) { CutTypeChange(filter); };
                // One static handler swallows the wheel for every slope list.
                slope->OnMouseWheel = rzcLowCutSlopInAMouseWheel;
            }
            if (auto* bypass = host.FindControlAs<LBitmapButton>("rzb" + which + "Bypass" + side))
                bypass->OnClick = [this, filter](QObject*) { CutTypeChange(filter); };
        }
    }
    if (auto* sensitivity = host.FindControlAs<LComboBox>("rzcLineInA"))
        sensitivity->OnMouseWheel = rzcLowCutSlopInAMouseWheel;
}

void CutFilterPage::rzcLowCutSlopInAMouseWheel(QObject*, Qt::KeyboardModifiers, int, QPoint, bool& handled)
{
    handled = true;
}

QString CutFilterPage::Side() const
{
    // Any channel below FirstOutput gives the suffix of channel 0, and any other channel the
    // suffix of the first output, so one page name serves a whole side.
    return PageSuffixOf(host.GetPageChannel() < ChannelIndex::FirstOutput ? 0 : ChannelIndex::FirstOutput);
}

int CutFilterPage::PageSlopeType(Filter filter) const
{
    const QString which = NameOf(filter);
    auto* slope = host.FindControlAs<LComboBox>("rzc" + which + "Slop" + Side());
    auto* bypass = host.FindControlAs<LBitmapButton>("rzb" + which + "Bypass" + Side());
    if (!slope || !bypass)
        return -1;
    // Example: bypass up with the second slope item selected (index 1) gives 2.
    return bypass->GetDown() ? 0 : slope->GetItemIndex() + 1;
}

void CutFilterPage::isCutFreqChange(Filter filter)
{
    const QString which = NameOf(filter);
    auto* slider = host.FindControlAs<LSlider>("is" + which + "Freq" + Side());
    auto* readOut = host.FindControlAs<LEdit>("cvd" + which + "Freq" + Side());
    const int slope = PageSlopeType(filter);
    // While the host refreshes, nothing is read out, queued or stored, so values loaded into the
    // controls are not sent back to the unit.
    if (host.IsRefreshing() || !slider || !readOut || slope < 0)
        return;
    const auto frequency = static_cast<float>(DecodeFrequency(slider->GetPosition()));
    readOut->setText(FrequencyReadOutText(frequency));
    // The redraw waits for the timer, but the store below happens on every move.
    QueueRedraw(filter, host.GetCurrentChannel(), frequency, slope);
    // The raw slider position is stored as the frequency code, not the decoded frequency.
    Store(filter, slope, slider->GetPosition());
}

void CutFilterPage::CutTypeChange(Filter filter)
{
    auto* slider = host.FindControlAs<LSlider>("is" + NameOf(filter) + "Freq" + Side());
    const int slope = PageSlopeType(filter);
    if (host.IsRefreshing() || !slider || slope < 0)
        return;
    Redraw(filter, host.GetCurrentChannel(), slope, static_cast<float>(DecodeFrequency(slider->GetPosition())));
    Store(filter, slope, slider->GetPosition());
}

void CutFilterPage::QueueRedraw(Filter filter, int channel, float frequency, int slope)
{
    (filter == Filter::LowCut ? pendingLowCut : pendingHighCut) = PendingRedraw{channel, frequency, slope};
    // A later move overwrites the pending request, so a burst of moves ends in one redraw with the
    // last values.
    tmHpLpCurve.SetEnabled(true);
}

void CutFilterPage::tmHpLpCurveTimer()
{
    // Turned off first so that each queued burst is acted on once.
    tmHpLpCurve.SetEnabled(false);
    for (Filter filter : {Filter::LowCut, Filter::HighCut}) {
        std::optional<PendingRedraw>& pending = filter == Filter::LowCut ? pendingLowCut : pendingHighCut;
        if (!pending)
            continue;
        const PendingRedraw redraw = *pending;
        // Reset before Redraw, so a request queued during the redraw is kept for the next tick.
        pending.reset();
        Redraw(filter, redraw.channel, redraw.slope, redraw.frequency);
    }
}

void CutFilterPage::Redraw(Filter filter, int channel, int slope, float frequency)
{
    const ChannelKind kind = KindOf(channel);
    // Only input and output channels have a plot here; any other channel draws nothing.
    if (kind != ChannelKind::Input && kind != ChannelKind::Output)
        return;
    const bool lowCut = filter == Filter::LowCut;
    host.BuildCutResponse(lowCut, slope, frequency, Plot::LowCutSection, channel);
    Plot& plot = host.PlotOf(channel);
    plot.ShowBandInfo(lowCut ? LowCutInfoType : HighCutInfoType, lowCut ? Plot::LowCutSection : Plot::HighCutSection, 0,
                      0, true);
    // The total is drawn again from the sections before the plot control repaints.
    plot.DrawTotal(channel);
    host.PlotControlOf(channel).UpdateCurvePage();
}

void CutFilterPage::Store(Filter filter, int slope, int frequencyCode)
{
    // The channel on view at store time is used, not the channel held by a queued redraw.
    const int channel = host.GetCurrentChannel();
    LUnitControl& model = host.UnitControl();
    // The whole record is read so the other filter's half is sent back unchanged; w0 holds the low
    // cut and w1 the high cut.
    TwoWords record = model.GetCutFilters(channel);
    if (filter == Filter::LowCut) {
        record.w0 = Half(slope, frequencyCode);
        model.SetHighPass(channel, record);
    } else {
        record.w1 = Half(slope, frequencyCode);
        model.SetLowPass(channel, record);
    }
}
