/*
 * Finds the channel a page shows from the link masks the model stores.
 */
#include "mainwindow/ShownChannel.h"

#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

std::optional<int> ShownChannelOfPage(const LUnitControl& model, int page)
{
    if (model.GetLinkMask(page) != 0)
        return page;
    // Only the page's own side is scanned, from its lowest channel up, so the lowest match wins.
    const int first = page < ChannelIndex::FirstOutput ? 0 : ChannelIndex::FirstOutput;
    const std::uint32_t bit = 1u << IndexInSide(page);
    for (int channel = first; channel < first + ChannelIndex::ChannelsPerSide; ++channel)
        if (model.GetLinkMask(channel) & bit)
            return channel;
    return std::nullopt;
}

