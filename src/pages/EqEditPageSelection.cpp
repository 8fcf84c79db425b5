// The selected EQ band of the channel plots and its values on the page's sliders: cleared
// before the window is rebuilt from the model, and band 1 chosen again on every plot afterwards.

#include "pages/EqEditPage.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/Plot.h"
#include "controls/ResponseView.h"
#include "pages/BandSelection.h"
#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/PageHost.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <QScopeGuard>

namespace {

// Stored band types 0 to 6 are taken as they are; a higher one is replaced by the type the editor
// kept.
constexpr int HighestBandType = 6;

// The band-info arguments that hiding ignores.
constexpr int HiddenInfoType = 1;
constexpr float HiddenInfoQ = 0.4f;

} // namespace

void EqEditPage::ResetEqSelection()
{
    ClearEqSelection();
    // The totals and curve pages are redrawn only after every selection was cleared.
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel) {
        host.PlotOf(channel).DrawTotal(channel);
        host.PlotControlOf(channel).UpdateCurvePage();
    }
}

void EqEditPage::ClearEqSelection()
{
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel) {
        auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
        if (!editor)
            continue;
        // An index outside the bands, such as -1 with nothing selected, falls back to band 0, so
        // band 0's button is released.
        int band = editor->GetNowIndex();
        if (band < 0 || band >= editor->GetChannelNumber())
            band = 0;
        if (auto* button = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(band, channel)))
            BandSelection::ReleaseButton(*button);
        // The editor is first set to no band and then told to drop its highlight; both are written
        // on every channel with an editor.
        editor->SetNowIndex(BandSelection::NoBand);
        editor->SetNowIndex(BandSelection::RemoveHighlight);
        // Hides the plot's band information; only the false flag matters here.
        host.PlotOf(channel).ShowBandInfo(HiddenInfoType, 0, 0, HiddenInfoQ, false);
    }
}

void EqEditPage::RefreshEqBandState()
{
    // The loop includes the effect bus; channels of kind None have no bands.
    for (int channel = 0; channel <= ChannelIndex::EffectChannel; ++channel) {
        if (KindOf(channel) == ChannelKind::None)
            continue;
        auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
        auto* button = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(0, channel));
        if (!editor || !button)
            continue;
        // The word holds the gain code in its low 16 bits and the frequency code in its high 16;
        // the half holds the Q code in its low byte and the type in its high byte.
        const WordAndHalf record = host.UnitControl().GetPeqBand(channel, 0);
        // A damaged image may hold a type beyond the list: the plot shows the type the editor
        // kept, as the editor row does.
        const auto gain = static_cast<float>(DecodeGain(static_cast<int>(record.w & 0xFFFF)));
        const auto q = static_cast<float>(DecodeQ(static_cast<std::uint8_t>(record.h & 0xFF)));
        // For example a half of 0x0312 gives type 3 and Q code 0x12.
        const int storedType = static_cast<int>(record.h >> 8);
        const int type = storedType <= HighestBandType ? storedType : editor->GetTypeValue(0);
        // Band 1 becomes the selection: its button pressed, the editor's index 0, its marker and
        // information on the plot.
        button->SetDown(true);
        editor->SetNowIndex(0);
        Plot& plot = host.PlotOf(channel);
        // The marker is placed from the band's gain only.
        plot.DrawBandMarker(0, gain, MarkerShape::Circle);
        plot.ShowBandInfo(type, 0, gain, q, true);
        host.PlotControlOf(channel).UpdateCurvePage();
    }
}

void EqEditPage::ShowResetChannel(int channel)
{
    SelectBand(channel, 0, true);
    ShowEditedBands();
}

void EqEditPage::ShowEditedBands()
{
    // Only input and output pages have EQ sliders for a channel; the effect bus's band is shown
    // whatever page is loaded.
    const int page = host.GetPageChannel();
    const ChannelKind kind = KindOf(page);
    if (kind == ChannelKind::Input || kind == ChannelKind::Output)
        ShowSelectedBand(EditedChannelOf(page));
    ShowSelectedBand(ChannelIndex::EffectChannel);
}

// The EQ sliders edit the page's shown channel (its group's leader), so they show that
// channel's selected band.
int EqEditPage::EditedChannelOf(int page) const
{
    // If the page shows input 2 while input 5 is current, the sliders show input 5; if an output
    // is current, they show input 2.
    const int current = host.GetCurrentChannel();
    return KindOf(current) == KindOf(page) ? current : page;
}

void EqEditPage::ShowSelectedBand(int channel)
{
    auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
    if (!editor)
        return;
    const int band = editor->GetNowIndex();
    // No band selected (row 15, or none at all): there is nothing to show on the sliders.
    if (band < 0 || band >= editor->GetChannelNumber())
        return;
    // The frequency comes from the high word; Q, gain and frequency are decoded before display.
    const WordAndHalf record = host.UnitControl().GetPeqBand(channel, band);
    ShowEqValues(channel, true, DecodeQ(static_cast<std::uint8_t>(record.h & 0xFF)),
                 DecodeGain(static_cast<int>(record.w & 0xFFFF)), DecodeFrequency(static_cast<int>(record.w >> 16)));
}

void EqEditPage::ShowEqValues(int channel, bool enabled, double q, double gainDb, double freqHz)
{
    // While the window is already refreshing, the sliders are left unchanged.
    if (host.IsRefreshing())
        return;
    const QString side = PageSuffixOf(channel);
    auto* frequency = host.FindControlAs<LSlider>("isEqFreq" + side);
    auto* gain = host.FindControlAs<LSlider>("isEqGain" + side);
    auto* bandwidth = host.FindControlAs<LSlider>("isEqBw" + side);
    auto* frequencyText = host.FindControlAs<LEdit>("cvdEqFreq" + side);
    auto* gainText = host.FindControlAs<LEdit>("cvdEqGain" + side);
    auto* bandwidthText = host.FindControlAs<LEdit>("cvdEqBw" + side);
    // If any of the six controls is missing, nothing is shown.
    if (!frequency || !gain || !bandwidth || !frequencyText || !gainText || !bandwidthText)
        return;
    // The flag is raised while the sliders move, so handlers that check IsRefreshing ignore these
    // moves; the guard lowers it on every return from here on.
    host.SetRefreshing(true);
    const auto clearFlag = qScopeGuard([this] { host.SetRefreshing(false); });
    frequency->SetPosition(EncodeFrequency(freqHz));
    gain->SetPosition(EncodeGain(gainDb));
    bandwidth->SetPosition(EncodeQ(q));
    // Only the sliders are enabled or disabled; the read-outs always show the values.
    for (LSlider* slider : {frequency, gain, bandwidth})
        slider->setEnabled(enabled);
    frequencyText->setText(FrequencyReadOutText(freqHz));
    // Gain and Q read-outs are made from the sliders' positions, while the frequency read-out uses
    // the passed frequency.
    gainText->setText(EqGainText(gain->GetPosition()));
    bandwidthText->setText(EqQText(bandwidth->GetPosition()));
}
