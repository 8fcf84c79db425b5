#pragma once

#include "pages/ChannelNames.h"
#include "platform/LBitmapButton.h"

#include <QString>

// The selected band of a channel: its editor's now-index and the band buttons above the plot.
namespace BandSelection {

// The editor's now-index while no band is selected.
inline constexpr int NoBand = 15;
// SetNowIndex with this only takes the highlight away.
inline constexpr int RemoveHighlight = -1;

inline QString ButtonName(int band, int channel)
{
    return QStringLiteral("rzbEq%1").arg(band + 1) + ChannelSuffix(channel);
}

// A band button's group keeps one button down against clicks; only clearing the selection from
// code leaves them all up.
inline void ReleaseButton(LBitmapButton& button)
{
    button.SetAllowAllUp(true);
    button.SetDown(false);
    button.SetAllowAllUp(false);
}

} // namespace BandSelection
