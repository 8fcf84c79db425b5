#pragma once

#include "protocol/LCmd.h"

#include <cstdint>
#include <span>
#include <vector>

// The reply dispatch target's input: replies as records [code, payload size, payload], which
// become whole frames with a correct check byte, so mutations reach the handlers instead of
// the frame checks (the received-bytes target covers those). A last record that runs short
// takes what is left.
std::vector<BSTM> RepliesOfRecords(std::span<const std::uint8_t> records, std::uint8_t deviceId);
// The record of a reply frame; nothing for a frame too short to carry a code.
BSTM RecordOfReply(std::span<const std::uint8_t> frame);
