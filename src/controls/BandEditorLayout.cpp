/*
 * Computes the rectangles of a band editor's rows from a BandLayoutInput in two schemes. The
 * general one places a number label and five boxes per row. The plain one adds a header row and
 * spin buttons over the value boxes. Each scheme derives a column width and a row height first and
 * places every box from those two values, so a change to either formula moves all the columns.
 */
#include "controls/BandEditorLayout.h"

#include <algorithm>

namespace {

constexpr int TitleHeight = 13;
// The value boxes keep the height a text needs; on crowded editors they shrink to the row.
constexpr int PreferredBoxHeight = 22;
constexpr int NumberLeft = 12;
constexpr int NumberWidth = 20;
constexpr int SpinButtonWidth = 20;

// Negative sizes, which come from a widget smaller than its margins, are clamped to zero so that
// no rectangle is inverted.
QRect Box(int left, int top, int width, int height)
{
    return {left, top, std::max(0, width), std::max(0, height)};
}

} // namespace

int BandColumnWidth(const BandLayoutInput& input)
{
    // The number column and the gaps take 68 pixels; a width of 408 gives columns 68 wide.
    return (input.width - 68) / 5;
}

int BandRowHeight(const BandLayoutInput& input)
{
    const int title = input.titleVisible ? TitleHeight : 0;
    // A row count below 1 counts as 1, so the division never divides by zero. For example, height
    // 431, space 15, no title and 8 rows give (431 - 15 - 16) / 8 = 50.
    return (input.height - input.topBottomSpace - title - 16) / std::max(1, input.rows);
}

BandRowGeometry BandRowAt(const BandLayoutInput& input, int row)
{
    const int c = BandColumnWidth(input);
    const int r = BandRowHeight(input);
    const int title = input.titleVisible ? TitleHeight : 0;
    // Boxes take the full row height up to 22 pixels, so on crowded editors they shrink to fit the
    // row.
    const int boxHeight = std::clamp(r, 0, PreferredBoxHeight);
    const int numberTop = input.topBottomSpace + title + r * row + 8;
    const int top = numberTop - 1;
    // When the up-down controls show, 20 pixels are taken from each value box for them.
    const int boxWidth = input.updownVisible ? c - SpinButtonWidth : c;
    // With c = 68, the boxes start at 40, 116, 192, 268 and 350, and the spin rectangles stay
    // empty.
    return BandRowGeometry{
        Box(NumberLeft, numberTop, NumberWidth, boxHeight),
        Box(40, top, boxWidth, boxHeight),
        Box(c + 48, top, boxWidth, boxHeight),
        Box(2 * c + 56, top, boxWidth, boxHeight),
        Box(3 * c + 64, top, c + 8, boxHeight),
        Box(4 * c + 78, top, c - 14, boxHeight),
        {},
    };
}

namespace {

constexpr int SpinHeaderTop = 15;
// Few rows would stretch the number labels and spin buttons; they keep a height a text needs.
constexpr int FewRows = 4;
constexpr int FewRowsHeight = 18;

} // namespace

int SpinBandColumnWidth(const BandLayoutInput& input)
{
    return (input.width - 84) / 5;
}

int SpinBandRowHeight(const BandLayoutInput& input)
{
    // The height is shared among rows + 1 parts so the header gets a row too. A pixel per row is
    // taken off as well as 30. Height 200 with 4 rows gives (200 - 4 - 30) / 5 = 33.
    return (input.height - input.rows - 30) / (std::max(1, input.rows) + 1);
}

BandRowGeometry SpinBandRowAt(const BandLayoutInput& input, int row)
{
    const int w = SpinBandColumnWidth(input);
    const int h = SpinBandRowHeight(input);
    const bool few = input.rows <= FewRows;
    // Row 0 starts below the header at h + 17, and each later row adds h + 2. With h = 33 the rows
    // start at 50, 85 and 120.
    const int numberTop = (row + 1) * h + 2 * row + 17;
    const int numberRight = 8 + NumberWidth;
    // Each spin button sits 2 pixels in from its box's right and top edges. It is 18 pixels high
    // with four rows or fewer, otherwise one less than the row height.
    const auto spinOver = [&](const QRect& box) {
        return Box(box.left() + box.width() - SpinButtonWidth - 2, box.top() + 2, SpinButtonWidth,
                   few ? FewRowsHeight : h - 1);
    };
    BandRowGeometry geometry;
    geometry.number = Box(8, numberTop, NumberWidth, few ? FewRowsHeight : h - 2);
    geometry.frequency = Box(numberRight + 12, numberTop, w, h);
    geometry.q = Box(numberRight + w + 24, numberTop - 1, w, h);
    geometry.gain = Box(numberRight + 2 * w + 36, numberTop - 1, w, h);
    geometry.type = Box(numberRight + 3 * w + 48, numberTop - 1, w, h);
    geometry.bypass = Box(numberRight + 4 * w + 60, numberTop - 1, w - 20, h);
    geometry.spins = {spinOver(geometry.frequency), spinOver(geometry.q), spinOver(geometry.gain)};
    return geometry;
}

QRect SpinBandHeaderAt(const BandLayoutInput& input, int column)
{
    const int w = SpinBandColumnWidth(input);
    const int h = SpinBandRowHeight(input);
    if (column == 0)
        return Box(8, SpinHeaderTop, NumberWidth, h);
    // Each header starts 5 pixels right of its column's box. Header 1 is at 45 while the frequency
    // box is at 40; header 2 is at w + 57 while the Q box is at w + 52.
    return Box(12 * column + (column - 1) * w + 33, SpinHeaderTop, w, h);
}
