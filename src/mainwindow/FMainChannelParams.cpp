// Filling the shared channel pages from the model: the loader of a channel page.

#include "mainwindow/TfmMain.h"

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

// Slope types 1 to 20 map to list items 0 to 19; type 0 means the filter is bypassed.
constexpr int SlopeTypeCount = 20;
// Number of FBT level buttons, rzbFbtLevel0InA to rzbFbtLevel4InA.
constexpr int FbtLevelCount = 5;

} // namespace

void TfmMain::ShowChannelParams(int page)
{
    // The effect channel is recorded in pageChannel even when the range test below then returns
    // without loading a page.
    if (page == ChannelIndex::EffectChannel)
        pageChannel = ChannelIndex::EffectChannel;
    if (page < 0 || page >= 2 * ChannelIndex::ChannelsPerSide)
        return;
    pageChannel = page;
    {
        refreshing = true;
        // The guard clears refreshing on leaving the block, even by an exception, so the band
        // display below runs with the flag false.
        const auto clearFlag = qScopeGuard([this] { refreshing = false; });
        LoadSharedPage(page);
    }
    eqEdit.ShowSelectedBand(eqEdit.EditedChannelOf(page));
}

void TfmMain::LoadSharedPage(int channel)
{
    const QString side = PageSuffixOf(channel);
    const bool input = KindOf(channel) == ChannelKind::Input;
    // Input channels also load the FBT and input levels; other kinds load only the two cut filters
    // and the gain strip.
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
    // Every input channel looks up the block under the InA suffix; if no block is found, nothing
    // loads.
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
    // Each filter is one word: its high 16 bits are the frequency code and its low 16 the slope
    // type, w0 for the low cut and w1 for the high cut; 0x00320003 gives code 50 and type 3, which
    // is list item 2.
    const TwoWords record = unitControl->GetCutFilters(channel);
    const std::uint32_t half = lowCut ? record.w0 : record.w1;
    slider->SetPosition(static_cast<int>(half >> 16));
    // The read-out decodes the position the slider kept, not the raw code, so the text always
    // matches the slider.
    readOut->setText(LoadedCutFrequencyText(DecodeFrequency(slider->GetPosition())));
    const int type = static_cast<int>(half & 0xFFFF);
    if (type == 0) {
        // A bypassed filter leaves the slope list showing its previous item.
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
