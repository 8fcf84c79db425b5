#pragma once

#include "protocol/LCarriedLink.h"

// The USB link's base: a carried link whose carrier writes each frame as a HID output report
// and hands over the frame of each input report. Its reply time-out is short, so after the
// last resend it lets four more time-outs pass before it reports no reply.
class LUsb : public LCarriedLink {
public:
    static constexpr int QuietTimeouts = 4;
    // A pending frame with this code is reported without the quiet time-outs.
    static constexpr std::uint8_t PromptReportCode = 0x05;

    LUsb(LinkListener& owner, LinkCarrier& carrier);
};
