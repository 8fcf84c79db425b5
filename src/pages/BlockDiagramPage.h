#pragma once

#include "protocol/ChannelIndex.h"

#include <array>

class LLabel;
class LPanel;
class PageHost;
class QObject;

// The block diagram of the matrix page (page 19) in rzgFftMatrix: one panel per input, one for
// the effect bus and one per output, each with its name stage. A name label shows the channel's
// name; a click on an input's or output's opens the name dialog, the effect bus's takes none.
class BlockDiagramPage {
public:
    explicit BlockDiagramPage(PageHost& host) : host(host) {}

    // Fills the block-diagram box the window has made.
    void Build();

    // The panel of input 0..7, output 8..15 or the effect bus (18); null for any other channel.
    LPanel* Panel(int channel) const;

    // The name label's click: the name dialog for the label's channel (Tag) and caption.
    void lbMatrixChNameInAClick(QObject* sender);

private:
    void BuildRow(LPanel& panel, int channel);

    PageHost& host;
    std::array<LPanel*, ChannelIndex::ChannelsPerSide> inputs{};
    std::array<LPanel*, ChannelIndex::ChannelsPerSide> outputs{};
    LPanel* effect = nullptr;
};
