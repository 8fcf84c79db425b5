// Filling the shared channel pages from the model: the loader of a channel page and the EQ
// band read-outs that the band editors and the plot share.

#include "mainwindow/TfmMain.h"

#include "controls/MyPEQAllpass.h"
#include "pages/ChannelTexts.h"
#include "pages/SharedChannelPage.h"
#include "pages/StripControls.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

constexpr int SlopeTypeCount = 20;
constexpr int FbtLevelCount = 5;

} // namespace

void TfmMain::ShowChannelParams(int page)
{
    if (page == ChannelIndex::EffectChannel)
        pageChannel = ChannelIndex::EffectChannel;
    if (page < 0 || page >= 2 * ChannelIndex::ChannelsPerSide)
        return;
    pageChannel = page;
    {
        refreshing = true;
        const auto clearFlag = qScopeGuard([this] { refreshing = false; });
        LoadSharedPage(page);
    }
    ShowSelectedBand(EditedChannelOf(page));
}

void TfmMain::ShowEditedBands()
{
    const ChannelKind kind = KindOf(pageChannel);
    if (kind == ChannelKind::Input || kind == ChannelKind::Output)
        ShowSelectedBand(EditedChannelOf(pageChannel));
    ShowSelectedBand(ChannelIndex::EffectChannel);
}

// The EQ sliders edit the page's shown channel (its group's leader), so they show that
// channel's selected band.
int TfmMain::EditedChannelOf(int page) const
{
    return KindOf(currentChannel) == KindOf(page) ? currentChannel : page;
}

void TfmMain::ShowSelectedBand(int channel)
{
    auto* editor = FindComponentAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
    if (!editor)
        return;
    const int band = editor->GetNowIndex();
    // No band selected (row 15, or none at all): there is nothing to show on the sliders.
    if (band < 0 || band >= editor->GetChannelNumber())
        return;
    const WordAndHalf record = unitControl->GetPeqBand(channel, band);
    ShowEqValues(channel, true, DecodeQ(static_cast<std::uint8_t>(record.h & 0xFF)),
                 DecodeGain(static_cast<int>(record.w & 0xFFFF)), DecodeFrequency(static_cast<int>(record.w >> 16)));
}

void TfmMain::LoadSharedPage(int channel)
{
    const QString side = PageSuffixOf(channel);
    const bool input = KindOf(channel) == ChannelKind::Input;
    if (input)
        LoadFbtLevel(channel);
    LoadCutFilter(channel, side, true);
    LoadCutFilter(channel, side, false);
    if (input)
        LoadInputLevel(channel);
    LoadStrip(channel, side);
}

void TfmMain::LoadFbtLevel(int channel)
{
    // A level beyond the buttons (from a file or the processor) shows the nearest one.
    const int fbtLevel = std::min<int>(unitControl->GetFbtLevel(channel), FbtLevelCount - 1);
    if (auto* fbt = FindComponentAs<LBitmapButton>(QStringLiteral("rzbFbtLevel%1InA").arg(fbtLevel)))
        fbt->SetDown(true);
}

void TfmMain::LoadInputLevel(int channel)
{
    if (const std::optional<LineBlock> block = FindLineBlock(*this, QStringLiteral("InA")))
        LoadLineBlock(*block, *unitControl, channel, *this);
}

void TfmMain::LoadCutFilter(int channel, const QString& side, bool lowCut)
{
    const QString which = lowCut ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
    auto* slider = FindComponentAs<LSlider>("is" + which + "Freq" + side);
    auto* readOut = FindComponentAs<LEdit>("cvd" + which + "Freq" + side);
    auto* slope = FindComponentAs<LComboBox>("rzc" + which + "Slop" + side);
    auto* bypass = FindComponentAs<LBitmapButton>("rzb" + which + "Bypass" + side);
    if (!slider || !readOut || !slope || !bypass)
        return;
    const TwoWords record = unitControl->GetCutFilters(channel);
    const std::uint32_t half = lowCut ? record.w0 : record.w1;
    slider->SetPosition(static_cast<int>(half >> 16));
    readOut->setText(CutFrequencyText(DecodeFrequency(slider->GetPosition())));
    const int type = static_cast<int>(half & 0xFFFF);
    if (type == 0) {
        bypass->SetDown(true);
        return;
    }
    // A type beyond the list (from a file or the processor) leaves the list as it is.
    if (type <= SlopeTypeCount)
        slope->SetItemIndex(type - 1);
    bypass->SetDown(false);
}

void TfmMain::LoadStrip(int channel, const QString& side)
{
    LoadGainStrip(*this, side, *unitControl, channel);
}

void TfmMain::ShowEqValues(int channel, bool enabled, double q, double gainDb, double freqHz)
{
    if (refreshing)
        return;
    const QString side = PageSuffixOf(channel);
    auto* frequency = FindComponentAs<LSlider>("isEqFreq" + side);
    auto* gain = FindComponentAs<LSlider>("isEqGain" + side);
    auto* bandwidth = FindComponentAs<LSlider>("isEqBw" + side);
    auto* frequencyText = FindComponentAs<LEdit>("cvdEqFreq" + side);
    auto* gainText = FindComponentAs<LEdit>("cvdEqGain" + side);
    auto* bandwidthText = FindComponentAs<LEdit>("cvdEqBw" + side);
    if (!frequency || !gain || !bandwidth || !frequencyText || !gainText || !bandwidthText)
        return;
    refreshing = true;
    const auto clearFlag = qScopeGuard([this] { refreshing = false; });
    frequency->SetPosition(EncodeFrequency(freqHz));
    gain->SetPosition(EncodeGain(gainDb));
    bandwidth->SetPosition(EncodeQ(q));
    for (LSlider* slider : {frequency, gain, bandwidth})
        slider->setEnabled(enabled);
    frequencyText->setText(EqFrequencyText(freqHz));
    gainText->setText(EqGainText(gain->GetPosition()));
    bandwidthText->setText(EqQText(bandwidth->GetPosition()));
}
