// The whole window from the model, and the curve bookkeeping the model reports into.

#include "mainwindow/TfmMain.h"

#include "dialogs/FTest.h"
#include "platform/ComponentRegistry.h"
#include "platform/LLabel.h"
#include "platform/core/CFormat.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"

#include <QAction>
#include <QScopeGuard>

namespace {

constexpr std::size_t InputOverview = 16;
constexpr std::size_t OutputOverview = 17;
constexpr std::uint32_t AllInputs = 0xFF;
constexpr std::uint32_t AllChannels = 0xFFFF;

} // namespace

void TfmMain::RefreshFromUnit()
{
    // Every plot is redrawn below, once its curves are rebuilt.
    ClearEqSelection();
    {
        // Handlers that the assignments below fire return at once and the model sends nothing.
        refreshing = true;
        const auto clearFlag = qScopeGuard([this] { refreshing = false; });
        FindComponentAs<LLabel>("lbPstNum")->SetCaption(
            currentPreset >= 1 ? FormatC("U%02d", currentPreset) : FormatC("F%02d", currentPreset));
        FindComponentAs<LLabel>("lbPstName")->SetCaption(NameText(unitControl->GetPresetName()));
        for (std::size_t plot = 0; plot < ChannelIndex::ChannelsPerSide; ++plot)
            curveDirty[plot] = AllInputs;
        curveDirty[InputOverview] = AllChannels;
        curveDirty[OutputOverview] = AllChannels;
        RefreshOverviewCurves();
        RefreshChannelPages();
        if (dialogs.fmTest)
            dialogs.fmTest->ShowTestSignal(unitControl->GetTestSignal(), unitControl->GetTestFrequency());
        ShowWorkStatus();
    }
    RefreshChannelCurves();
    RefreshEqBandState();
    ShowEditedBands();
    if (currentPage == GainPage)
        RefreshOverviewCurves();
}

void TfmMain::ShowWorkStatus()
{
    const std::uint16_t status = unitControl->GetWorkStatus();
    // A status beyond the menu (from a damaged image) checks no item.
    for (std::size_t item = 0; item < std::size(WorkStatusItems); ++item)
        FindComponentAs<QAction>(WorkStatusItems[item])->setChecked(item == status);
}

void TfmMain::RefreshOverviewCurves()
{
    // The channels shown on the gain overviews come with the overview toggles of the pages.
}

void TfmMain::MarkCurveDirty(int channel)
{
    const ChannelKind kind = KindOf(channel);
    if (kind != ChannelKind::Input && kind != ChannelKind::Output)
        return;
    const std::uint32_t bit = 1u << channel;
    const std::size_t first = kind == ChannelKind::Input ? 0 : ChannelIndex::FirstOutput;
    for (std::size_t plot = first; plot < first + ChannelIndex::ChannelsPerSide; ++plot)
        curveDirty[plot] |= bit;
    curveDirty[kind == ChannelKind::Input ? InputOverview : OutputOverview] |= bit;
}
