#pragma once

#include "platform/core/TColor.h"

#include <QRect>
#include <QSize>

#include <optional>
#include <span>

// The arithmetic of the segmented level meter: how many segments a position lights, which
// colour a segment turns to, and where each segment lies.

// Unlit and lit colours of the three zones, top zone first.
struct MeterColors {
    TColor first = clMaroon;
    TColor second = clOlive;
    TColor third = clGreen;
    TColor litFirst = clRed;
    TColor litSecond = clYellow;
    TColor litThird = clLime;
};

// Segments lit from the bottom for a stored position on a scale from 0 to `max` over `segments`
// segments; a value at or above full scale (`reachedMax`) lights them all. None when the meter
// has no segments or no scale.
int LitSegmentCount(int position, int max, int segments, bool reachedMax);

// The colour a segment turns to when lit or put out. Its zone is recognised by its present
// colour, tested in zone order; a colour of no zone stays.
TColor LitColor(TColor current, const MeterColors& colors);
TColor UnlitColor(TColor current, const MeterColors& colors);

// Segment k of n (from the top) on a meter of the given size: full width, neighbours overlapping
// by a pixel or two.
QRect MeterSegmentRect(int k, int n, QSize size);

// The first and last segment whose colour differs between two states of the same bar; nothing
// when none does. A meter's lit run grows and shrinks at one end, so this is the run to repaint.
struct SegmentSpan {
    int first;
    int last;
    bool operator==(const SegmentSpan&) const = default;
};
std::optional<SegmentSpan> ChangedSegments(std::span<const TColor> before, std::span<const TColor> after);

// The area covering segments `first` to `last` of n, overlaps included.
QRect SegmentSpanRect(SegmentSpan span, int n, QSize size);
