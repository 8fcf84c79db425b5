// The whole window from the model, and the curve bookkeeping the model reports into.

#include "mainwindow/TfmMain.h"

#include "platform/ComponentRegistry.h"
#include "platform/LLabel.h"
#include "platform/core/CFormat.h"
#include "protocol/AnsiText.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

#include <QAction>
#include <QScopeGuard>

#include <algorithm>

namespace {

constexpr const char* WorkStatusItems[] = {"Memorize", "Forget", "U01"};
constexpr std::uint16_t DefaultWorkStatus = 1;

constexpr std::size_t InputOverview = 16;
constexpr std::size_t OutputOverview = 17;

} // namespace

void TfmMain::RefreshFromUnit()
{
    ResetEqSelection();
    // Handlers that the assignments below fire return at once and the model sends nothing.
    refreshing = true;
    const auto clearFlag = qScopeGuard([this] { refreshing = false; });
    FindComponentAs<LLabel>("lbPstNum")->SetCaption(
        currentPreset >= 1 ? FormatC("U%02d", currentPreset) : FormatC("F%02d", currentPreset));
    const PresetNameBytes name = unitControl->GetPresetName();
    const auto end = std::find(name.begin(), name.end(), std::uint8_t{0});
    FindComponentAs<LLabel>("lbPstName")->SetCaption(FromAnsiBytes({name.begin(), end}));
    RefreshChannelPages();
    std::uint16_t status = unitControl->GetWorkStatus();
    if (status >= std::size(WorkStatusItems))
        status = DefaultWorkStatus;
    for (std::size_t item = 0; item < std::size(WorkStatusItems); ++item)
        FindComponentAs<QAction>(WorkStatusItems[item])->setChecked(item == status);
}

void TfmMain::ResetEqSelection()
{
    // The channel plots' band selection comes with the EQ editing on the pages.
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
