#pragma once

#include "protocol/LCmd.h"

#include <cstddef>

// Which setting a frame addresses, so a waiting frame is only ever replaced by a newer value
// of the same setting: the command code plus the leading payload bytes that pick the target
// (channel; channel and band of an EQ band; block, parameter type, group, selector, input or
// register). Commands without a target count as one setting.
std::size_t TargetPayloadBytes(std::uint8_t code);

// Both frames carry the same code and the same target bytes.
bool AddressSameTarget(const BSTM& a, const BSTM& b);
