/*
 * Maps a position in [minimum, maximum] to pixels along the track and back; the thumb's start runs
 * over the travel, which is length minus thumbLength, and maximumFirst mirrors the direction.
 */
#include "platform/SliderTrack.h"

#include <algorithm>
#include <cmath>

namespace {

int Travel(const SliderTrack& track)
{
    return std::max(0, track.length - track.thumbLength);
}

} // namespace

int SliderTrack::ThumbStart(int position) const
{
    const double span = static_cast<double>(maximum) - minimum;
    if (span <= 0)
        return maximumFirst ? Travel(*this) : 0;
    const double clamped = std::clamp(static_cast<double>(position), static_cast<double>(minimum), static_cast<double>(maximum));
    double fraction = (clamped - minimum) / span;
    if (maximumFirst)
        fraction = 1 - fraction;
    return static_cast<int>(std::lround(fraction * Travel(*this)));
}

int SliderTrack::PositionAt(double pixel) const
{
    const int travel = Travel(*this);
    // Inverse of ThumbStart, read at the thumb's centre: with length 110, thumb 10 and range 0 to
    // 10, pixel 35 gives (35 - 5) / 100 = 0.3, which is position 3.
    double fraction = travel > 0 ? std::clamp((pixel - thumbLength / 2.0) / travel, 0.0, 1.0) : 0.0;
    if (maximumFirst)
        fraction = 1 - fraction;
    const double span = static_cast<double>(maximum) - minimum;
    return static_cast<int>(minimum + std::lround(fraction * std::max(0.0, span)));
}
