#pragma once

#include <array>

// The transfer plots of the compressors and gates: output level over input level, in dB.
struct TransferPoint {
    double input;
    double output;
    bool operator==(const TransferPoint&) const = default;
};

// A transfer line of three points and the marker that sits on its knee.
struct TransferPoints {
    std::array<TransferPoint, 3> curve;
    TransferPoint marker;
    bool operator==(const TransferPoints&) const = default;
};

inline constexpr double TransferAxisMin = -100;
inline constexpr double TransferAxisMax = 20;

// A compressor with its threshold slider at position (half-dB steps) and its ratio at index:
// straight up to the threshold, then flatter by the ratio; flat at the limiter index.
TransferPoints CompressorTransfer(int thresholdPosition, int ratioIndex);

// A gate with its threshold slider at position: straight down to the threshold, where the
// output drops to the bottom of the plot.
TransferPoints GateTransfer(int thresholdPosition);

// What the plots show until a channel is loaded.
inline constexpr TransferPoints CompressorSeed {{{{20, 20}, {-10, -10}, {-100, -100}}}, {19.8, 20.4}};
inline constexpr TransferPoints GateSeed {{{{20, 20}, {-90, -90}, {-90, -100}}}, {-89.8, -90.4}};
