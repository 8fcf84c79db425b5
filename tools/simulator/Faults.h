#pragma once

#include "simulator/Frame.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace zpt550sim {

// Misbehaviour on request. Frame numbers count the well-formed frames received since the
// faults were set, from 1; 0 switches a numbered fault off. A dropped or delayed reply still
// changes the state: the command arrived, only its answer is lost or late.
struct Faults {
    std::uint32_t dropReplyTo = 0;
    std::uint32_t delayReplyTo = 0;
    std::chrono::milliseconds replyDelay{0};
    std::uint32_t duplicateReplyTo = 0;
    std::uint32_t garbageBeforeReplyTo = 0;
    Bytes garbage{0x55, 0x10, 0xAA, 0x03};
    // Replies to these frames are held back until the next frame has come in: a reply that comes
    // only after the time-out has made the editor send again, however late its time-out falls.
    std::vector<std::uint32_t> holdReplyTo;
    // The same faults again and again: at every frame whose number is a multiple of the
    // period; 0 switches one off.
    std::uint32_t dropReplyEvery = 0;
    std::uint32_t delayReplyEvery = 0;
    std::uint32_t duplicateReplyEvery = 0;
    std::uint32_t garbageBeforeReplyEvery = 0;
    // From this frame on the processor neither acts nor answers, as if switched off.
    std::uint32_t silentFrom = 0;
    // Every reply carries this ID instead of the processor's own.
    std::optional<std::uint8_t> foreignDeviceId;
    // Every reply is written this many extra times: a flood for shutdown tests.
    std::uint32_t floodCopies = 0;
};

} // namespace zpt550sim
