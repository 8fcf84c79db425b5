/*
 * Derives control-name suffixes and marks from channel numbers, and lists the channels that have
 * response boxes.
 */
#include "pages/ChannelNames.h"

#include "protocol/ChannelIndex.h"

QString ChannelSuffix(int channel)
{
    if (channel == ChannelIndex::EffectChannel)
        return QStringLiteral("Eff");
    return (KindOf(channel) == ChannelKind::Input ? QStringLiteral("In") : QStringLiteral("Out")) + ChannelMark(channel);
}

QString ChannelMark(int channel)
{
    if (KindOf(channel) == ChannelKind::Input)
        return QString(QLatin1Char(static_cast<char>('A' + channel)));
    // Outputs count from 1, so FirstOutput itself gives "1".
    return QString::number(channel - ChannelIndex::FirstOutput + 1);
}

QString PageSuffixOf(int channel)
{
    if (channel == ChannelIndex::EffectChannel)
        return QStringLiteral("Eff");
    // Every input shares page InA and every output shares page Out1.
    return KindOf(channel) == ChannelKind::Input ? QStringLiteral("InA") : QStringLiteral("Out1");
}

std::vector<int> BoxChannels()
{
    std::vector<int> channels;
    // The inputs and outputs are listed in order, and the effect bus is appended last.
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
        channels.push_back(channel);
    channels.push_back(ChannelIndex::EffectChannel);
    return channels;
}
