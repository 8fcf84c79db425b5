// Resetting every EQ band of one channel to its default, after the user confirms it.

#include "mainwindow/TfmMain.h"

#include "controls/LMyFFTDrawPhase.h"
#include "dialogs/FPeqRst.h"
#include "pages/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/ModalSeam.h"
#include "protocol/ChannelIndex.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"

#include <QScopeGuard>

void TfmMain::WireEqResetButtons()
{
    const auto wire = [this](int channel) {
        FindComponentAs<LBitmapButton>("vrbEqReset" + ChannelSuffix(channel))->OnClick = [this](QObject* sender) {
            vrbEqResetInAClick(sender);
        };
    };
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
        wire(channel);
    wire(ChannelIndex::EffectChannel);
}

void TfmMain::vrbEqResetInAClick(QObject* sender)
{
    if (!sender || !dialogs.fmPeqRst)
        return;
    dialogs.fmPeqRst->SetChannel(GetTag(sender));
    ShowModal(*dialogs.fmPeqRst);
}

void TfmMain::ResetChannelEq(int channel)
{
    const int bands = LUnitControl::BandCount(channel);
    if (bands == 0)
        return;
    const std::uint8_t id = GetDeviceId();
    for (int band = bands - 1; band >= 0; --band) {
        const WordAndHalf defaults = unitControl->GetDefaultPeqBand(channel, band);
        unitControl->SetPeqBand(channel, band, defaults, 0);
        // Forced, so no later edit of the same code can take its place in the send queue.
        SendCommand(CM_MCS_PEQ(id, static_cast<std::uint32_t>(channel), static_cast<std::uint32_t>(band), defaults.w,
                               defaults.h, 0),
                    true);
    }
    {
        // The model holds the defaults already: the editor only shows them.
        refreshing = true;
        const auto clearFlag = qScopeGuard([this] { refreshing = false; });
        RefreshBandEditor(channel);
    }
    LMyFFTDrawPhase& plotControl = *plotControls[static_cast<std::size_t>(channel)];
    UpdateEqCurve(plotControl);
    eqEdit.ShowResetChannel(channel);
    plotControl.UpdateCurvePage();
}
