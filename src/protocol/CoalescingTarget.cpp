/*
 * Compares two frames by their code byte and then by the number of leading payload bytes that
 * TargetPayloadBytes gives for that code. Two frames that differ only in the values after those
 * bytes therefore count as the same setting.
 */
#include "protocol/CoalescingTarget.h"

#include "protocol/CommandCode.h"

#include <algorithm>

namespace {

using namespace FrameLayout;

} // namespace

// The counts follow each command's payload order in Commands.cpp. CM_MCS_PEQ starts with channel
// then band, so it gets 2. Codes not listed, such as CM_MCS_RVB, get 0, so any two frames with
// that code match.
std::size_t TargetPayloadBytes(std::uint8_t code)
{
    using namespace CommandCode;
    switch (code) {
    case CM_MCS_PEQ:           // channel, band
    case CM_MCS_CODEC_REG:     // read or write, register
    case CM_MCS_DSP_REG_WRITE: // register address
    case CM_MCS_DSP_REG_READ:  // register address
        return 2;
    case CM_MCS_COMP:
    case CM_MCS_LOW_PASS:
    case CM_MCS_HIGH_PASS:
    case CM_MCS_GAIN:
    case CM_MCS_MUTE:
    case CM_MCS_POLARITY:
    case CM_MCS_DELAY:
    case CM_MCS_MATRIX:
    case CM_MCS_LINK:
    case CM_MCS_EQ_BYPASS:
    case CM_MCS_CHANNEL_NAME:
    case CM_MCS_GATE:          // channel
    case CM_MCS_INPUT_LEVEL:
    case CM_MCS_PHANTOM:
    case CM_MCS_FBT_LEVEL:     // input
    case CM_MCS_MIX_GATE:      // block
    case CM_MCS_AEC_PARAM:     // parameter type
    case CM_MCS_GROUP_CTRL:    // group
    case CM_MCS_DSP_SUB_CTRL:  // selector
        return 1;
    default:
        return 0;
    }
}

bool AddressSameTarget(const BSTM& a, const BSTM& b)
{
    // A frame too short to hold a code byte never matches anything.
    if (a.size() <= CodeOffset || b.size() <= CodeOffset || a[CodeOffset] != b[CodeOffset])
        return false;
    const std::size_t end = PayloadOffset + TargetPayloadBytes(a[CodeOffset]);
    // Both frames must hold every target byte. For example, a CM_MCS_PEQ frame that stops one byte
    // after PayloadOffset is refused rather than read past its end.
    if (a.size() < end || b.size() < end)
        return false;
    return std::equal(a.begin() + PayloadOffset, a.begin() + static_cast<std::ptrdiff_t>(end),
                      b.begin() + PayloadOffset);
}
