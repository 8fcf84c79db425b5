// The channel pages' part of the whole-window refresh: every channel's band editor and the
// shared page of the channel on show.

#include "mainwindow/TfmMain.h"

#include "controls/MyPEQAllpass.h"
#include "mainwindow/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

namespace {

int BandCountOf(int channel)
{
    return KindOf(channel) == ChannelKind::Output ? 7 : 5;
}

} // namespace

void TfmMain::RefreshBandEditor(int channel)
{
    auto* editor = FindComponentAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel));
    if (!editor)
        return;
    editor->SetNowIndex(0);
    for (int band = 0; band < BandCountOf(channel); ++band) {
        const WordAndHalf record = unitControl->GetPeqBand(channel, band);
        // The editor holds a Q index outside its table and a type outside its list to their
        // nearest valid entry or the band's current type.
        editor->SetEqParamValue(band, static_cast<float>(DecodeFrequency(static_cast<int>(record.w >> 16))),
                                record.h & 0xFF, DecodeGain(static_cast<int>(record.w & 0xFFFF)), record.h >> 8,
                                unitControl->IsPeqBandBypassed(channel, band));
    }
}

void TfmMain::RefreshChannelPages()
{
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel) {
        RefreshBandEditor(channel);
        if (channel == pageChannel) {
            const QString side = SharedPageSuffix(KindOf(channel) == ChannelKind::Input ? ChannelSide::Input
                                                                                         : ChannelSide::Output);
            if (KindOf(channel) == ChannelKind::Input)
                LoadInputLevel(channel);
            LoadCutFilter(channel, side, true);
            LoadCutFilter(channel, side, false);
            LoadStrip(channel, side);
        }
    }
    RefreshBandEditor(ChannelIndex::EffectChannel);
}
