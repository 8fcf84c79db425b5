// The selected EQ band of the channel plots: cleared before the window is rebuilt from the
// model, and band 1 chosen again on every plot afterwards.

#include "mainwindow/TfmMain.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/ResponseView.h"
#include "pages/SharedChannelPage.h"
#include "pages/BandSelection.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

namespace {

constexpr int HighestBandType = 6;

// The band-info arguments that hiding ignores.
constexpr int HiddenInfoType = 1;
constexpr float HiddenInfoQ = 0.4f;

} // namespace

void TfmMain::ResetEqSelection()
{
    ClearEqSelection();
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel) {
        PlotOf(channel).DrawTotal(channel);
        plotControls[static_cast<std::size_t>(channel)]->UpdateCurvePage();
    }
}

void TfmMain::ClearEqSelection()
{
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel) {
        auto* editor = FindComponentAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
        if (!editor)
            continue;
        int band = editor->GetNowIndex();
        if (band < 0 || band >= editor->GetChannelNumber())
            band = 0;
        if (auto* button = FindComponentAs<LBitmapButton>(BandSelection::ButtonName(band, channel)))
            BandSelection::ReleaseButton(*button);
        editor->SetNowIndex(BandSelection::NoBand);
        editor->SetNowIndex(BandSelection::RemoveHighlight);
        PlotOf(channel).ShowBandInfo(HiddenInfoType, 0, 0, HiddenInfoQ, false);
    }
}

void TfmMain::RefreshEqBandState()
{
    for (int channel = 0; channel < PlotCount; ++channel) {
        if (KindOf(channel) == ChannelKind::None)
            continue;
        auto* editor = FindComponentAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
        auto* button = FindComponentAs<LBitmapButton>(BandSelection::ButtonName(0, channel));
        if (!editor || !button)
            continue;
        const WordAndHalf record = unitControl->GetPeqBand(channel, 0);
        // A damaged image may hold a type beyond the list: the plot shows the type the editor
        // kept, as the editor row does.
        const auto gain = static_cast<float>(DecodeGain(static_cast<int>(record.w & 0xFFFF)));
        const auto q = static_cast<float>(DecodeQ(static_cast<std::uint8_t>(record.h & 0xFF)));
        const int storedType = static_cast<int>(record.h >> 8);
        const int type = storedType <= HighestBandType ? storedType : editor->GetTypeValue(0);
        button->SetDown(true);
        editor->SetNowIndex(0);
        Plot& plot = PlotOf(channel);
        plot.DrawBandMarker(0, gain, MarkerShape::Circle);
        plot.ShowBandInfo(type, 0, gain, q, true);
        plotControls[static_cast<std::size_t>(channel)]->UpdateCurvePage();
    }
}
