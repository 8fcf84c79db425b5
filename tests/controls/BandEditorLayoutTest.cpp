/*
 * Checks row geometry from the band-editor layout: sizes, box places, the changes a title or spin
 * buttons make, and that an editor too small for its rows gets no negative sizes.
 */
#include "controls/BandEditorLayout.h"

#include <gtest/gtest.h>

TEST(BandEditorLayout, FiveAndSevenRowEditors)
{
    // Rows step by the row height from 15 + 8 = 23. Boxes sit one pixel above the number and one
    // column plus 8 apart: 40 + 76 + 8 = 124, then 84 more per box.
    const BandLayoutInput five{452, 260, 5, 15, false, false};
    EXPECT_EQ(BandColumnWidth(five), 76);
    EXPECT_EQ(BandRowHeight(five), 45);
    const int numberTops[] = {23, 68, 113, 158, 203};
    for (int row = 0; row < 5; ++row) {
        const BandRowGeometry geometry = BandRowAt(five, row);
        EXPECT_EQ(geometry.number.top(), numberTops[row]);
        EXPECT_EQ(geometry.number.left(), 12);
        EXPECT_EQ(geometry.frequency.top(), numberTops[row] - 1);
        EXPECT_EQ(geometry.frequency.left(), 40);
        EXPECT_EQ(geometry.q.left(), 124);
        EXPECT_EQ(geometry.gain.left(), 208);
        EXPECT_EQ(geometry.type.left(), 292);
        EXPECT_EQ(geometry.type.width(), 84);
        EXPECT_EQ(geometry.bypass.left(), 382);
        EXPECT_EQ(geometry.bypass.width(), 62);
        EXPECT_EQ(geometry.frequency.width(), 76);
        EXPECT_EQ(geometry.bypass.height(), geometry.gain.height());
    }
    const BandLayoutInput seven{536, 266, 7, 15, false, false};
    EXPECT_EQ(BandColumnWidth(seven), 93);
    EXPECT_EQ(BandRowHeight(seven), 33);
}

TEST(BandEditorLayout, TitleAndSpinButtonSettings)
{
    const BandLayoutInput plain{452, 260, 5, 15, false, false};
    BandLayoutInput titled = plain;
    titled.titleVisible = true;
    // A title takes 13 more pixels, so 216 / 5 gives 43 per row, and row 0's number moves from 23
    // to 36.
    EXPECT_EQ(BandRowHeight(titled), (260 - 15 - 13 - 16) / 5);
    EXPECT_EQ(BandRowAt(titled, 0).number.top(), 15 + 13 + 8);
    BandLayoutInput narrowed = plain;
    narrowed.updownVisible = true;
    // Spin buttons take 20 pixels off the box's right side, from 76 to 56, and its left edge stays
    // at 124.
    EXPECT_EQ(BandRowAt(narrowed, 2).q.width(), 56);
    EXPECT_EQ(BandRowAt(narrowed, 2).q.left(), 124);
}

TEST(BandEditorLayout, TooSmallEditorsGiveEmptyBoxesNotNegativeOnes)
{
    const BandLayoutInput tiny{30, 20, 5, 15, true, true};
    const BandRowGeometry geometry = BandRowAt(tiny, 4);
    for (const QRect& box : {geometry.number, geometry.frequency, geometry.q, geometry.gain, geometry.type, geometry.bypass}) {
        EXPECT_GE(box.width(), 0);
        EXPECT_GE(box.height(), 0);
    }
}
