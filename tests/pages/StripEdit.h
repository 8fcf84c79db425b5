#pragma once

#include "pages/EditedPage.h"

#include "protocol/LUnitControl.h"
#include "support/EventLoop.h"
#include "support/LinkedGroup.h"

#include <utility>
#include <vector>

// The window online over a scripted link, for the edits of the channel strips, which hand some
// commands to the link twice: the tests read the frames from an idle link, where the first
// command leaves at once and the next waits, so both reach the wire.
class StripEdit : public EditedPage {
protected:
    using Frame = std::pair<std::uint8_t, BSTM>;

    void Link(int leader, int mask) { LinkGroupQuietly(*main, leader, static_cast<std::uint16_t>(mask)); }
    // Everything sent so far has gone out and been answered; the next frames start at the result.
    std::size_t IdleMark()
    {
        const std::size_t mark = Mark();
        EXPECT_TRUE(WaitFor([&] { return main->FrameInFlight().empty(); }));
        return mark;
    }
    std::vector<Frame> Frames(std::size_t mark)
    {
        std::vector<Frame> frames;
        for (const Sent& s : SentSince(mark))
            frames.emplace_back(s.code, s.payload);
        return frames;
    }
    static Frame Command(std::uint8_t code, int channel, int value)
    {
        return {code, {static_cast<std::uint8_t>(channel), static_cast<std::uint8_t>(value)}};
    }
    bool Down(const QString& button) const { return Get<LBitmapButton>(button).GetDown(); }
};
