/*
 * Tracks, per plot, which channels' totals are stale. Mark spreads a channel's bit to each plot of
 * its side and to that side's overview, and each plot then tests, clears or replaces only its own
 * mask.
 */
#include "pages/CurveDirtyMasks.h"

#include "pages/OverlayRules.h"
#include "protocol/ChannelIndex.h"

namespace {

std::uint32_t Bit(int channel)
{
    // A channel outside 0..31 maps to no bit, so marking, testing or clearing it changes nothing.
    return channel >= 0 && channel < 32 ? 1u << channel : 0;
}

} // namespace

void CurveDirtyMasks::Mark(int channel)
{
    const ChannelKind kind = KindOf(channel);
    if (kind != ChannelKind::Input && kind != ChannelKind::Output)
        return;
    const int first = kind == ChannelKind::Input ? 0 : ChannelIndex::FirstOutput;
    for (int plot = first; plot < first + ChannelIndex::ChannelsPerSide; ++plot)
        masks[static_cast<std::size_t>(plot)] |= Bit(channel);
    masks[static_cast<std::size_t>(OverviewOf(channel))] |= Bit(channel);
}

bool CurveDirtyMasks::IsSet(int plot, int channel) const
{
    return (Get(plot) & Bit(channel)) != 0;
}

void CurveDirtyMasks::Clear(int plot, int channel)
{
    // at() throws std::out_of_range for a plot outside 0..Count-1.
    masks.at(static_cast<std::size_t>(plot)) &= ~Bit(channel);
}

std::uint32_t CurveDirtyMasks::Get(int plot) const
{
    return masks.at(static_cast<std::size_t>(plot));
}

void CurveDirtyMasks::Set(int plot, std::uint32_t mask)
{
    masks.at(static_cast<std::size_t>(plot)) = mask;
}
