#include "controls/BandEditorLayout.h"

#include <algorithm>

namespace {

constexpr int TitleHeight = 13;
// The value boxes keep the height a text needs; on crowded editors they shrink to the row.
constexpr int PreferredBoxHeight = 22;
constexpr int NumberLeft = 12;
constexpr int NumberWidth = 20;
constexpr int SpinButtonWidth = 20;

QRect Box(int left, int top, int width, int height)
{
    return {left, top, std::max(0, width), std::max(0, height)};
}

} // namespace

int BandColumnWidth(const BandLayoutInput& input)
{
    return (input.width - 68) / 5;
}

int BandRowHeight(const BandLayoutInput& input)
{
    const int title = input.titleVisible ? TitleHeight : 0;
    return (input.height - input.topBottomSpace - title - 16) / std::max(1, input.rows);
}

BandRowGeometry BandRowAt(const BandLayoutInput& input, int row)
{
    const int c = BandColumnWidth(input);
    const int r = BandRowHeight(input);
    const int title = input.titleVisible ? TitleHeight : 0;
    const int boxHeight = std::clamp(r, 0, PreferredBoxHeight);
    const int numberTop = input.topBottomSpace + title + r * row + 8;
    const int top = numberTop - 1;
    const int boxWidth = input.updownVisible ? c - SpinButtonWidth : c;
    return BandRowGeometry{
        Box(NumberLeft, numberTop, NumberWidth, boxHeight),
        Box(40, top, boxWidth, boxHeight),
        Box(c + 48, top, boxWidth, boxHeight),
        Box(2 * c + 56, top, boxWidth, boxHeight),
        Box(3 * c + 64, top, c + 8, boxHeight),
        Box(4 * c + 78, top, c - 14, boxHeight),
    };
}
