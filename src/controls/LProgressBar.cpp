/*
 * Keeps the meter as one colour per segment, top first, and changes the picture only by editing
 * that list. Rebuild fills it with each zone's unlit colour. SetPosition and the colour setters
 * build a changed copy and hand it to ShowSegments, which stores it and repaints only the run that
 * differs. No segment stores its zone: ZoneOf works it out from the three counts. Whether a
 * segment is lit is read back from its present colour.
 */
#include "controls/LProgressBar.h"

#include "platform/Colors.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

LProgressBar::LProgressBar(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills its whole update rectangle black first, so Qt need not clear the background
    // before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(14, 132);
    // With the default counts 1, 1 and 3 this makes five unlit segments.
    Rebuild();
}

void LProgressBar::SetPosition(int value)
{
    // Compared with the unclamped value: with max 100, calling with 150 twice recomputes both
    // times, since the stored position is 100.
    if (value == position)
        return;
    position = value > max ? max : (value < min ? min : value);
    const int n = SegmentCount();
    // reachedMax takes the raw value, so a value above max still counts as full scale. Lit
    // segments count from the bottom: with five segments and lit 2, segments 3 and 4 (k >= 5 - 2)
    // turn lit and segments 0 to 2 unlit.
    const int lit = LitSegmentCount(position, max, n, value >= max);
    std::vector<TColor> next = segments;
    for (int k = 0; k < n; ++k) {
        TColor& color = next[static_cast<std::size_t>(k)];
        color = k >= n - lit ? LitColor(color, colors) : UnlitColor(color, colors);
    }
    ShowSegments(std::move(next));
}

int LProgressBar::GetPosition() const
{
    return position;
}

void LProgressBar::SetMax(int value)
{
    // Stored only; the bar shows it at the next SetPosition that differs from the stored position.
    max = value;
}

int LProgressBar::GetMax() const
{
    return max;
}

void LProgressBar::SetMin(int value)
{
    min = value;
}

int LProgressBar::GetMin() const
{
    return min;
}

void LProgressBar::SetFirstNum(int value)
{
    SetZoneCount(firstNum, value);
}

void LProgressBar::SetSecondNum(int value)
{
    SetZoneCount(secondNum, value);
}

void LProgressBar::SetThirdNum(int value)
{
    SetZoneCount(thirdNum, value);
}

int LProgressBar::GetFirstNum() const
{
    return firstNum;
}

int LProgressBar::GetSecondNum() const
{
    return secondNum;
}

int LProgressBar::GetThirdNum() const
{
    return thirdNum;
}

void LProgressBar::SetZoneCount(int& count, int value)
{
    // A negative count means an empty zone. A rebuild puts every segment out while the stored
    // position stays, so the bar lights again only at a SetPosition with a different value.
    value = std::max(value, 0);
    if (value == count)
        return;
    count = value;
    Rebuild();
}

void LProgressBar::SetFirstColor(TColor value)
{
    if (value == colors.first)
        return;
    // Stored before painting, so that a later SetPosition recognises these segments by their new
    // unlit colour.
    colors.first = value;
    PaintZone(Zone::First, value);
}

void LProgressBar::SetSecondColor(TColor value)
{
    if (value == colors.second)
        return;
    colors.second = value;
    PaintZone(Zone::Second, value);
}

void LProgressBar::SetThirdColor(TColor value)
{
    if (value == colors.third)
        return;
    colors.third = value;
    PaintZone(Zone::Third, value);
}

void LProgressBar::SetLFirstColor(TColor value)
{
    if (value == colors.litFirst)
        return;
    // Runs before the stored lit colour changes, because the old lit colour is how the zone's lit
    // segments are found.
    RepaintLitZone(Zone::First, colors.litFirst, value);
    colors.litFirst = value;
}

void LProgressBar::SetLSecondColor(TColor value)
{
    if (value == colors.litSecond)
        return;
    RepaintLitZone(Zone::Second, colors.litSecond, value);
    colors.litSecond = value;
}

void LProgressBar::SetLThirdColor(TColor value)
{
    if (value == colors.litThird)
        return;
    RepaintLitZone(Zone::Third, colors.litThird, value);
    colors.litThird = value;
}

const MeterColors& LProgressBar::Colors() const
{
    return colors;
}

int LProgressBar::SegmentCount() const
{
    return static_cast<int>(segments.size());
}

TColor LProgressBar::SegmentColor(int k) const
{
    return segments.at(static_cast<std::size_t>(k));
}

LProgressBar::Zone LProgressBar::ZoneOf(int k) const
{
    // With counts 1, 1 and 3, segment 0 is in the first zone, segment 1 in the second, and
    // segments 2 to 4 in the third. A zone whose count is 0 takes no segment.
    if (k < firstNum)
        return Zone::First;
    if (k < firstNum + secondNum)
        return Zone::Second;
    return Zone::Third;
}

void LProgressBar::Rebuild()
{
    segments.assign(static_cast<std::size_t>(firstNum + secondNum + thirdNum), clBlack);
    for (int k = 0; k < SegmentCount(); ++k) {
        const Zone zone = ZoneOf(k);
        segments[static_cast<std::size_t>(k)] =
            zone == Zone::First ? colors.first : (zone == Zone::Second ? colors.second : colors.third);
    }
    // The whole widget is repainted, because the segment count, and with it every segment's
    // rectangle, may have changed.
    update();
}

void LProgressBar::PaintZone(Zone zone, TColor color)
{
    std::vector<TColor> next = segments;
    for (int k = 0; k < SegmentCount(); ++k)
        if (ZoneOf(k) == zone)
            next[static_cast<std::size_t>(k)] = color;
    ShowSegments(std::move(next));
}

void LProgressBar::RepaintLitZone(Zone zone, TColor oldLit, TColor newLit)
{
    std::vector<TColor> next = segments;
    for (int k = 0; k < SegmentCount(); ++k)
        if (ZoneOf(k) == zone && next[static_cast<std::size_t>(k)] == oldLit)
            next[static_cast<std::size_t>(k)] = newLit;
    ShowSegments(std::move(next));
}

// Meters change many times a second across the window: only the run of segments that changed
// colour is repainted.
void LProgressBar::ShowSegments(std::vector<TColor> next)
{
    // Compared before the move, while segments still holds the old colours.
    const std::optional<SegmentSpan> changed = ChangedSegments(segments, next);
    segments = std::move(next);
    if (changed)
        update(SegmentSpanRect(*changed, SegmentCount(), size()));
}

// The segments are laid out from the present size at every paint, so a resize needs nothing else.
// A segment is its colour inside a one-pixel black edge, painted over its upper neighbour where
// the two overlap. Filled rather than outlined with a pen: every level poll repaints meters.
void LProgressBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    const int n = SegmentCount();
    for (int k = 0; k < n; ++k) {
        const QRect segment = MeterSegmentRect(k, n, size());
        if (!segment.intersects(event->rect()))
            continue;
        painter.fillRect(segment, Qt::black);
        painter.fillRect(segment.adjusted(1, 1, -1, -1), ToQColor(segments[static_cast<std::size_t>(k)]));
    }
}
