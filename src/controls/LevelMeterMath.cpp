/*
 * Stateless helpers that LProgressBar calls to count lit segments, swap a segment between its lit
 * and unlit colour, and find the rectangles to paint or repaint.
 */
#include "controls/LevelMeterMath.h"

#include <algorithm>
#include <cmath>

int LitSegmentCount(int position, int max, int segments, bool reachedMax)
{
    if (segments <= 0 || max == 0)
        return 0;
    // The step is held in single precision, so a scale that does not divide evenly can fall
    // just short of full scale; the full-scale rule below makes up for it.
    const float step = static_cast<float>(static_cast<double>(max) / segments);
    // With max 100 and 5 segments the step is 20, so position 45 gives trunc(2.25) = 2 lit. The
    // clamp turns a negative ratio into 0 and one past the scale into 5.
    const double ratio = std::trunc(position / static_cast<double>(step));
    int lit = static_cast<int>(std::clamp(ratio, 0.0, static_cast<double>(segments)));
    if (reachedMax && lit < segments)
        ++lit;
    return lit;
}

TColor LitColor(TColor current, const MeterColors& colors)
{
    if (current == colors.first)
        return colors.litFirst;
    if (current == colors.second)
        return colors.litSecond;
    if (current == colors.third)
        return colors.litThird;
    return current;
}

TColor UnlitColor(TColor current, const MeterColors& colors)
{
    if (current == colors.litFirst)
        return colors.first;
    if (current == colors.litSecond)
        return colors.second;
    if (current == colors.litThird)
        return colors.third;
    return current;
}

QRect MeterSegmentRect(int k, int n, QSize size)
{
    if (n <= 0)
        return {};
    // With height 132 and n 5, segment 1 starts at trunc(26.4) - 1 = 25 and is 132 / 5 + 2 = 28
    // high. It covers rows 25 to 52, sharing rows with segments 0 and 2.
    const int top = static_cast<int>(static_cast<double>(size.height()) / n * k) - 1;
    return QRect(0, top, size.width(), size.height() / n + 2);
}

std::optional<SegmentSpan> ChangedSegments(std::span<const TColor> before, std::span<const TColor> after)
{
    // Entries past the end of the shorter list are not compared.
    const std::size_t n = std::min(before.size(), after.size());
    std::optional<SegmentSpan> span;
    for (std::size_t k = 0; k < n; ++k) {
        if (before[k] == after[k])
            continue;
        const int index = static_cast<int>(k);
        if (!span)
            span = SegmentSpan{index, index};
        // Each later difference moves last, so the span also takes in any unchanged segments
        // between its two ends.
        span->last = index;
    }
    return span;
}

QRect SegmentSpanRect(SegmentSpan span, int n, QSize size)
{
    return MeterSegmentRect(span.first, n, size).united(MeterSegmentRect(span.last, n, size));
}
