#include "controls/ColumnThinning.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<QPoint>;

TEST(ColumnThinning, KeepsTheEndsAndTheExtremesOfEachColumnInTheirOrder)
{
    const struct {
        const char* what;
        Points in, out;
    } cases[] = {
        {"one point per column stays", {{0, 5}, {1, 6}, {2, 4}}, {{0, 5}, {1, 6}, {2, 4}}},
        {"a peak inside a column is kept", {{3, 10}, {3, 2}, {3, 9}, {3, 8}, {4, 8}}, {{3, 10}, {3, 2}, {3, 8}, {4, 8}}},
        {"a dip then a peak, in their order", {{3, 5}, {3, 9}, {3, 1}, {3, 4}}, {{3, 5}, {3, 9}, {3, 1}, {3, 4}}},
        {"a peak then a dip, in their order", {{3, 5}, {3, 1}, {3, 9}, {3, 4}}, {{3, 5}, {3, 1}, {3, 9}, {3, 4}}},
        {"a monotonic column keeps its ends", {{3, 1}, {3, 2}, {3, 3}, {3, 4}}, {{3, 1}, {3, 4}}},
        {"repeated points are dropped", {{3, 1}, {3, 1}, {4, 1}, {4, 1}}, {{3, 1}, {4, 1}}},
        {"a column that comes back is a new column", {{3, 1}, {4, 1}, {3, 7}}, {{3, 1}, {4, 1}, {3, 7}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThinToColumns(c.in, 100, 4), c.out) << c.what;
}

TEST(ColumnThinning, OffThePageOnlyThePointsAroundACrossingStay)
{
    const Points in{{-50, 1}, {-40, 9}, {-30, 2}, {-5, 3}, {2, 4}, {98, 5}, {105, 6}, {130, 7}, {150, 8}};
    EXPECT_EQ(ThinToColumns(in, 100, 4), (Points{{-50, 1}, {-5, 3}, {2, 4}, {98, 5}, {105, 6}, {150, 8}}));
    // Leaving the page to the left and coming back keeps both crossings.
    const Points outAndBack{{5, 1}, {-10, 2}, {-20, 3}, {-30, 4}, {-10, 5}, {5, 6}};
    EXPECT_EQ(ThinToColumns(outAndBack, 100, 4), (Points{{5, 1}, {-10, 2}, {-10, 5}, {5, 6}}));
    EXPECT_TRUE(ThinToColumns(Points{}, 100, 4).empty());
}

TEST(ColumnThinning, OnlyPointsAStraightSegmentPassesThroughAreDropped)
{
    const struct {
        const char* what;
        Points in, out;
    } cases[] = {
        {"a level run keeps its ends", {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, {{0, 5}, {3, 5}}},
        {"a bend is kept", {{0, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}, {{0, 5}, {1, 5}, {4, 8}}},
        {"a reversal on the same line is kept", {{3, 10}, {3, 2}, {3, 8}}, {{3, 10}, {3, 2}, {3, 8}}},
        {"a repeated point is not a direction", {{0, 5}, {0, 5}, {1, 5}}, {{0, 5}, {0, 5}, {1, 5}}},
        {"two points stay", {{0, 5}, {1, 5}}, {{0, 5}, {1, 5}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropStraightThroughPoints(c.in), c.out) << c.what;
}

} // namespace
