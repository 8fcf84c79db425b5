#pragma once

#include <array>
#include <cstdint>

// Which channels' total curves have changed since each plot last took them: mask k belongs to
// channel plot k (0..15), 16 to the gain-in overview, 17 to the gain-out overview; bit j stands
// for channel j. Input plots and the gain-in overview hold bits 0..7, output plots and the
// gain-out overview bits 8..15.
class CurveDirtyMasks {
public:
    static constexpr int Count = 18;

    // Sets the channel's bit on every plot of its side and on its side's overview; a channel
    // outside the inputs and outputs (the effect bus) has no overlays and marks nothing.
    void Mark(int channel);
    bool IsSet(int plot, int channel) const;
    void Clear(int plot, int channel);
    std::uint32_t Get(int plot) const;
    void Set(int plot, std::uint32_t mask);

private:
    std::array<std::uint32_t, Count> masks{};
};
