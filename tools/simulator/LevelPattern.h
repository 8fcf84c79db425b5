#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zpt550sim {

inline constexpr std::size_t LevelReplySize = 26;
using LevelReply = std::array<std::uint8_t, LevelReplySize>;

// Every meter dark: no signal anywhere, no limiter, no automatic-mixer or camera input active.
LevelReply SilentLevels();

// A slow signal that repeats: poll by poll, each input rises and falls between -70 and 0 dB at
// its own phase, each output follows its input a little lower and limits at the top of the
// swing, the effect bus follows the loudest input, and the automatic mixer takes the inputs
// that are loud enough. The same poll number always gives the same levels.
LevelReply MovingLevels(std::uint32_t poll);

} // namespace zpt550sim
