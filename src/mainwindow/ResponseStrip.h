#pragma once

class QWidget;

// The controls above a channel's response plot (channels 0..15 and the effect bus 18): the
// channel label, one button per EQ band, the parameter label, the magnitude/phase choice and
// the EQ bypass, reset and show-all buttons. Per-channel controls carry the channel as Tag; band
// buttons carry the band as Tag and channel + 1 as their group.
void BuildResponseStrip(QWidget& responseBox, int channel);
