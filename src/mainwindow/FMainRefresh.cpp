// The whole window from the model.

#include "mainwindow/TfmMain.h"

#include "dialogs/FLinkSel.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FSubCtrl.h"
#include "dialogs/FTest.h"
#include "pages/OverlayRules.h"
#include "platform/ComponentRegistry.h"
#include "platform/LLabel.h"
#include "platform/core/CFormat.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/NameBytes.h"

#include <QAction>
#include <QScopeGuard>

namespace {

constexpr std::uint32_t AllInputs = 0xFF;
constexpr std::uint32_t AllChannels = 0xFFFF;

} // namespace

void TfmMain::RefreshFromUnit()
{
    // Every plot is redrawn below, once its curves are rebuilt.
    eqEdit.ClearEqSelection();
    {
        // Handlers that the assignments below fire return at once and the model sends nothing.
        refreshing = true;
        const auto clearFlag = qScopeGuard([this] { refreshing = false; });
        FindComponentAs<LLabel>("lbPstNum")->SetCaption(
            currentPreset >= 1 ? FormatC("U%02d", currentPreset) : FormatC("F%02d", currentPreset));
        FindComponentAs<LLabel>("lbPstName")->SetCaption(NameText(unitControl->GetPresetName()));
        for (int plot = 0; plot < ChannelIndex::ChannelsPerSide; ++plot)
            curveDirty.Set(plot, AllInputs);
        curveDirty.Set(OverlayPlot::InputOverview, AllChannels);
        curveDirty.Set(OverlayPlot::OutputOverview, AllChannels);
        RefreshOverviewCurves();
        RefreshChannelPages();
        delayPage.ShowDelayUnit();
        if (dialogs.fmTest)
            dialogs.fmTest->ShowTestSignal(unitControl->GetTestSignal(), unitControl->GetTestFrequency());
        matrixPage.RepaintRoutes();
        ShowWorkStatus();
        RefreshModuleDialogs();
        ShowLinkedChannels();
    }
    RefreshChannelCurves();
    eqEdit.RefreshEqBandState();
    eqEdit.ShowEditedBands();
    RefreshOverlaysOnView();
}

void TfmMain::ShowLinkedChannels()
{
    if (!dialogs.fmLinkSel)
        return;
    dialogs.fmLinkSel->ShowLeaderChannels();
    dialogs.fmLinkSel->ShowLinkCaptions();
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
        DrawDelayLine(channel);
}

void TfmMain::RefreshModuleDialogs()
{
    // The group dialogs take the state into their copies and show it at their next opening.
    if (dialogs.fmSubCtrl)
        for (int group : {0, 1})
            dialogs.fmSubCtrl->SetGroupState(group, unitControl->GetSubCtrl(group));
    if (dialogs.fmGroupCtrl)
        for (int group = 0; group < 8; ++group)
            dialogs.fmGroupCtrl->SetGroupEntry(group, unitControl->GetGroupCtrl(group));
    if (dialogs.fmAutoMix)
        dialogs.fmAutoMix->ShowSlope(unitControl->GetAutoMixSlope());
    if (dialogs.fmAec)
        dialogs.fmAec->LoadParams(unitControl->GetAecParams());
}

void TfmMain::ShowWorkStatus()
{
    const std::uint16_t status = unitControl->GetWorkStatus();
    // A status beyond the menu (from a damaged image) checks no item.
    for (std::size_t item = 0; item < std::size(WorkStatusItems); ++item)
        FindComponentAs<QAction>(WorkStatusItems[item])->setChecked(item == status);
}
