#pragma once

#include <QString>

#include <vector>

// Per-channel controls are named by a family prefix and the channel: "InA".."InH" for channels
// 0..7, "Out1".."Out8" for 8..15, "Eff" for the effect bus.
QString ChannelSuffix(int channel);

// The channel's letter (inputs) or digit (outputs) alone, as names that hold two channels use it:
// "B" and "2" in vrbShowBInA and vrbShow2Out1.
QString ChannelMark(int channel);

// The suffix of the page that edits the channel: the shared input page "InA", the shared output
// page "Out1", the effect bus's own "Eff".
QString PageSuffixOf(int channel);

// The channels with a response box and EQ bands: inputs, outputs and the effect bus.
std::vector<int> BoxChannels();
