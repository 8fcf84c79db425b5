/*
 * Maps plot and channel numbers to curve slots, to lists of overlaid channels and to control names
 * for the plots; on a channel plot the plot number is also its channel number.
 */
#include "pages/OverlayRules.h"

#include "pages/ChannelNames.h"
#include "protocol/ChannelIndex.h"

namespace {

bool IsOverview(int plot)
{
    return plot == OverlayPlot::InputOverview || plot == OverlayPlot::OutputOverview;
}

} // namespace

bool IsChannelPlot(int plot)
{
    return plot >= 0 && plot < 2 * ChannelIndex::ChannelsPerSide;
}

int OverviewOf(int channel)
{
    return KindOf(channel) == ChannelKind::Input ? OverlayPlot::InputOverview : OverlayPlot::OutputOverview;
}

int OverlaySlot(int plot, int channel)
{
    // On a channel plot the slot counts up from FirstCopySlot by the channel's index within its
    // side; on an overview it is the channel number itself.
    return IsOverview(plot) ? channel : OverlayPlot::FirstCopySlot + IndexInSide(channel);
}

std::vector<int> OverlaidChannels(int plot)
{
    if (!IsChannelPlot(plot) && !IsOverview(plot))
        return {};
    // A channel plot's number is its channel, so KindOf gives the plot's side.
    const bool inputs = plot == OverlayPlot::InputOverview || KindOf(plot) == ChannelKind::Input;
    const int first = inputs ? 0 : ChannelIndex::FirstOutput;
    std::vector<int> channels;
    for (int channel = first; channel < first + ChannelIndex::ChannelsPerSide; ++channel)
        if (channel != plot)
            channels.push_back(channel);
    return channels;
}

QString OverlayToggleName(int plot, int channel)
{
    return "vrbShow" + ChannelMark(channel) + (IsOverview(plot) ? QStringLiteral("Gain") : ChannelSuffix(plot));
}

QString OverlayRowName(int plot)
{
    if (IsOverview(plot))
        return plot == OverlayPlot::InputOverview ? QStringLiteral("rzgFftShowChIn") : QStringLiteral("rzgFftShowChOut");
    return "rzgFftShowCh" + ChannelSuffix(plot);
}
