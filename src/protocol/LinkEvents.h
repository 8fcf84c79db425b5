#pragma once

#include <cstdint>

// The numbers of the link messages, the same on every link. A link delivers them as calls
// of its LinkListener: WM_LINK_FRAME as OnLinkFrame, WM_LINK_EVENT as OnLinkEvent.
inline constexpr int WM_LINK_FRAME = 0x550;
inline constexpr int WM_LINK_EVENT = 0x551;

// What a link reports besides frames. The value that comes with each code:
// LinkNoReply: device ID of the unanswered frame; LinkPortError: byte 2 of the last frame
// sent; LinkStopTimeout: 0; LinkWaitFailed: device ID of the last frame sent.
enum class LinkEventCode : int {
    LinkNoReply = 0,
    LinkPortError = 1,
    LinkStopTimeout = 5,
    LinkWaitFailed = 6,
};

// Every link opened gets a new generation; the owner drops what an older one reports.
using LinkGeneration = std::uint64_t;
