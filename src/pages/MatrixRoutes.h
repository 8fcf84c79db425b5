#pragma once

#include "platform/core/TColor.h"

#include <array>
#include <cstdint>
#include <vector>

// The route lines of the block diagram, worked out without any window: which source feeds which
// output, in what colour, from where to where on the paint box between the input and output panels.

// Sources are inputs A..H (bits 0..7 of an output's routing mask) and then the effect bus (bit 8).
inline constexpr int MatrixSourceCount = 9;
inline constexpr int MatrixOutputCount = 8;

inline constexpr std::array<TColor, MatrixSourceCount> MatrixRouteColors{
    clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, 0xA56E3A, clGray, clSilver};
// The middle of each source's panel and each output's panel at the design size, in the paint
// box's coordinates.
inline constexpr std::array<int, MatrixSourceCount> MatrixSourceRowY{3, 32, 61, 90, 119, 148, 177, 206, 235};
inline constexpr std::array<int, MatrixOutputCount> MatrixOutputRowY{12, 42, 72, 102, 132, 162, 192, 222};

inline constexpr int MatrixRoutePenWidth = 2;

struct MatrixRouteSegment {
    int source;
    int output;
    TColor color;
    int x1, y1, x2, y2;
};

// Every route of the eight outputs' masks, sources outer and outputs inner, so a later source's
// line lies over an earlier one where they cross. Lines run from the left edge to the right edge
// (width). The panels move down by extraHeight div 9 per row on both sides, so both ends follow
// their panels' middles.
std::vector<MatrixRouteSegment> DrawMatrixRoutes(const std::array<std::uint16_t, MatrixOutputCount>& masks, int width,
                                                 int extraHeight);
