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
    return QString::number(channel - ChannelIndex::FirstOutput + 1);
}

QString PageSuffixOf(int channel)
{
    if (channel == ChannelIndex::EffectChannel)
        return QStringLiteral("Eff");
    return KindOf(channel) == ChannelKind::Input ? QStringLiteral("InA") : QStringLiteral("Out1");
}
