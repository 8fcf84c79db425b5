/*
 * Builds three-point transfer lines from slider settings. Each runs from the top of the input axis
 * through the threshold knee to the bottom, with a marker placed just off the knee.
 */
#include "controls/TransferCurve.h"

#include "protocol/EditorConstants.h"

#include <algorithm>

namespace {

// Just right of and below the knee, so the curve stays visible through it.
TransferPoint KneeMarker(double threshold)
{
    return {threshold + 0.2, threshold - 0.4};
}

} // namespace

TransferPoints CompressorTransfer(int thresholdPosition, int ratioIndex)
{
    // The position counts half-dB steps, so −20 gives −10 dB.
    const double threshold = thresholdPosition * 0.5;
    const int ratio = std::clamp(ratioIndex, 0, EditorConstants::CompRatioLimitIndex);
    // For example, with a threshold of −10 and a ratio entry of 4, the offset is (20 + 10) / 4 =
    // 7.5, so input 20 maps to output −2.5. At the limit index the line above the threshold is
    // flat.
    const double offset = ratio == EditorConstants::CompRatioLimitIndex
        ? 0.0
        : (TransferAxisMax - threshold) / EditorConstants::CompRatioValues[static_cast<std::size_t>(ratio)];
    return {{{{TransferAxisMax, threshold + offset}, {threshold, threshold}, {TransferAxisMin, TransferAxisMin}}},
            KneeMarker(threshold)};
}

TransferPoints GateTransfer(int thresholdPosition)
{
    const double threshold = thresholdPosition * 0.5;
    // The second and third points share the threshold input, which draws a vertical drop.
    return {{{{TransferAxisMax, TransferAxisMax}, {threshold, threshold}, {threshold, TransferAxisMin}}},
            KneeMarker(threshold)};
}
