// The channels' part of the whole-window refresh: every channel's band editor, page-button hint,
// curve bookkeeping and bypass text, and the shared page of the channel on show.

#include "mainwindow/TfmMain.h"

#include "controls/LMyFFTDrawPhase.h"
#include "dialogs/FLinkSel.h"
#include "controls/MyPEQAllpass.h"
#include "pages/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

namespace {

constexpr int BypassTextSize = 60;

} // namespace

void TfmMain::RefreshChannelPages()
{
    using ChannelIndex::ChannelsPerSide;
    for (int input = 0; input < ChannelsPerSide; ++input) {
        ShowChannelName(input);
        RefreshBandEditor(input);
        if (input == pageChannel)
            LoadSharedPage(input);
        gatePage.RefreshChannel(input, input == 0 && !initialising);
        gainStrips.RefreshStrip(input);
        delayPage.RefreshRow(input);
        MarkCurveDirty(input);
        ShowEqBypassText(input);
        ShowStoredLinks(input);
    }
    ShowChannelName(ChannelIndex::EffectChannel);
    effectBus.RefreshInputsAndSwitches();
    RefreshBandEditor(ChannelIndex::EffectChannel);
    effectBus.RefreshThresholdGainAndMute();
    ShowEqBypassText(ChannelIndex::EffectChannel);
    for (int output = ChannelIndex::FirstOutput; output < ChannelIndex::FirstOutput + ChannelsPerSide; ++output) {
        ShowChannelName(output);
        matrixPage.RefreshCrosspoints(output);
        if (output == pageChannel)
            LoadSharedPage(output);
        RefreshBandEditor(output);
        compressorPage.RefreshChannel(output, output == ChannelIndex::FirstOutput && !initialising);
        gainStrips.RefreshStrip(output);
        delayPage.RefreshRow(output);
        MarkCurveDirty(output);
        ShowEqBypassText(output);
        ShowStoredLinks(output);
    }
}

void TfmMain::ShowStoredLinks(int channel)
{
    if (dialogs.fmLinkSel)
        dialogs.fmLinkSel->ShowLinkMask(channel, GetLinkMask(channel));
}

void TfmMain::RefreshBandEditor(int channel)
{
    auto* editor = FindComponentAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
    if (!editor)
        return;
    editor->SetNowIndex(0);
    for (int band = 0; band < editor->GetChannelNumber(); ++band) {
        const WordAndHalf record = unitControl->GetPeqBand(channel, band);
        // The editor holds a Q index outside its table and a type outside its list to their
        // nearest valid entry or the band's current type.
        editor->SetEqParamValue(band, static_cast<float>(DecodeFrequency(static_cast<int>(record.w >> 16))),
                                record.h & 0xFF, DecodeGain(static_cast<int>(record.w & 0xFFFF)), record.h >> 8,
                                unitControl->IsPeqBandBypassed(channel, band));
    }
}

// The effect bus's plot follows its own bypass word, so a bus bypassed in the model never
// shows an unbypassed plot after a preset change.
void TfmMain::ShowEqBypassText(int channel)
{
    LMyFFTDrawPhase* plot = plotControls.at(static_cast<std::size_t>(channel));
    const std::uint16_t mask = unitControl->GetEqBypassMask(channel);
    const bool bypassed =
        channel == ChannelIndex::EffectChannel ? mask != 0 : ((mask >> IndexInSide(channel)) & 1u) != 0;
    plot->DrawTextA(plot->GetPlotWidth() / 3, plot->GetPlotHeight() / 4, BypassTextSize, clBtnFace,
                    QStringLiteral("Times New Roman"), bypassed ? QStringLiteral("BYPASS") : QString());
}
