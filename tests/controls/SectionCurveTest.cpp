#include "controls/SectionCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

TEST(SectionCurve, UnwrittenReadsFlatAndCopiesStandApart)
{
    const SectionCurve unwritten;
    EXPECT_TRUE(std::all_of(unwritten.begin(), unwritten.end(), [](double v) { return v == 0; }));

    SectionCurve shaped;
    shaped[5] = 3;
    SectionCurve copy = shaped;
    copy[5] = 4;
    EXPECT_EQ(shaped[5], 3);
    EXPECT_NE(copy, shaped);

    // Copying a flat curve over a shaped one makes it flat again, and a written zero curve
    // equals an unwritten one.
    copy = unwritten;
    EXPECT_EQ(std::as_const(copy)[5], 0);
    SectionCurve zeros;
    zeros.fill(0);
    zeros[0] = 0;
    EXPECT_EQ(zeros, unwritten);
    EXPECT_EQ(copy, unwritten);
}
