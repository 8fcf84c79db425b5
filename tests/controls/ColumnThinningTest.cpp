/*
 * Tests three passes that shrink a polyline before it is drawn. ThinToColumns reduces each run of
 * points with the same x to its ends and its extreme y values, and keeps only the points around a
 * crossing when a run lies left or right of the page width. ThinAboveAndBelow does the same for
 * runs above or below the page height. DropStraightThroughPoints removes points that a straight
 * segment passes through. The pixel test chains the passes in that order and requires the thinned
 * curve to draw exactly the same image as the full one.
 */
#include "controls/ColumnThinning.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

using Points = std::vector<QPoint>;

// A column is a run of consecutive points with one x. For {3,10},{3,2},{3,9},{3,8} the kept points
// are 10 (the first and the highest), 2 (the lowest) and 8 (the last), so 9 is dropped. Extremes
// keep the order they had in the input, and x 3 seen again after x 4 starts a new column.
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
    // The case text is streamed into the failure message, so a failing case shows its own
    // description.
    for (const auto& c : cases)
        EXPECT_EQ(ThinToColumns(c.in, 100, 4), c.out) << c.what;
}

TEST(ColumnThinning, OffThePageOnlyThePointsAroundACrossingStay)
{
    // Off the left (x below 0), -50 starts the run and -5 ends it just before the line comes back
    // on at 2, so -40 and -30 go. Off the right, 105 follows the crossing and 150 is the last
    // point, so 130 goes.
    const Points in{{-50, 1}, {-40, 9}, {-30, 2}, {-5, 3}, {2, 4}, {98, 5}, {105, 6}, {130, 7}, {150, 8}};
    EXPECT_EQ(ThinToColumns(in, 100, 4), (Points{{-50, 1}, {-5, 3}, {2, 4}, {98, 5}, {105, 6}, {150, 8}}));
    // Leaving the page to the left and coming back keeps both crossings.
    const Points outAndBack{{5, 1}, {-10, 2}, {-20, 3}, {-30, 4}, {-10, 5}, {5, 6}};
    // The run -10, -20, -30, -10 keeps only its first and last points, one next to each crossing,
    // even though -10 appears twice.
    EXPECT_EQ(ThinToColumns(outAndBack, 100, 4), (Points{{5, 1}, {-10, 2}, {-10, 5}, {5, 6}}));
    EXPECT_TRUE(ThinToColumns(Points{}, 100, 4).empty());
}

TEST(ColumnThinning, AboveAndBelowThePageOnlyThePointsAroundACrossingStay)
{
    // With a page height of 100, y above 100 or below 0 is off the page. From the run 120, 140,
    // 130 only 140 goes, and from -10, -30, -20 only -30 goes.
    const Points in{{0, 50}, {1, 120}, {2, 140}, {3, 130}, {4, 60}, {5, -10}, {6, -30}, {7, -20}, {8, 40}};
    EXPECT_EQ(ThinAboveAndBelow(in, 100, 4), (Points{{0, 50}, {1, 120}, {3, 130}, {4, 60}, {5, -10}, {7, -20}, {8, 40}}));
    // A run that ends off the page keeps its last point.
    const Points leaving{{0, 50}, {1, 120}, {2, 140}};
    EXPECT_EQ(ThinAboveAndBelow(leaving, 100, 4), leaving);
}

// What the plot draws with: a two-pixel antialiased pen. The thinned line covers exactly the
// pixels of the whole one.
TEST(ColumnThinning, AThinnedLineCoversTheSamePixels)
{
    // These are 280 points for x from -40 to 239, with y swinging from about -80 to 180. The curve
    // reaches beyond all four edges of the 200 by 100 page, so every thinning rule gets used.
    Points curve;
    for (int x = -40; x < 240; ++x)
        curve.emplace_back(x, 50 + static_cast<int>(std::lround(130 * std::sin(x / 17.0))));
    const auto draw = [](const Points& points) {
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::black);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::red, 2));
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        return page;
    };
    // The column pass runs first, on the page width of 200. Its result then goes through the
    // above-and-below pass and the straight-line pass.
    const Points thinned = DropStraightThroughPoints(ThinAboveAndBelow(ThinToColumns(curve, 200, 4), 100, 4));
    // The thinned curve must keep fewer than 140 of the 280 points, so the test cannot pass by
    // thinning nothing.
    EXPECT_LT(thinned.size(), curve.size() / 2);
    EXPECT_EQ(draw(thinned), draw(curve));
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
