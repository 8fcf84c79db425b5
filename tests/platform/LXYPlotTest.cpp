/*
 * Tests LXYPlot channels, which keep their points oldest first. Also tests PlotMapping, which
 * turns data coordinates into pixels inside a rectangle, with y growing upward.
 */
#include "platform/LXYPlot.h"
#include "platform/PlotMapping.h"

#include <gtest/gtest.h>

#include <limits>

TEST(LXYPlot, DeletePointsRemovesTheOldestAndAddXYAppends)
{
    LXYPlot plot;
    const int curve = plot.AddChannel({});
    XYPlotChannel* channel = plot.Channel(curve);
    ASSERT_NE(channel, nullptr);
    // Channel returns null for any index AddChannel did not hand out, negative ones included.
    EXPECT_EQ(plot.Channel(curve + 1), nullptr);
    EXPECT_EQ(plot.Channel(-1), nullptr);
    for (double x : {20.0, -10.0, -100.0})
        channel->AddXY(x, x);
    // Drops the two oldest points (20 and -10) and leaves -100. Deleting 5 from one point empties
    // the channel, and -1 on the empty channel leaves it empty.
    channel->DeletePoints(2);
    ASSERT_EQ(channel->Count(), 1);
    EXPECT_EQ(channel->Point(0), QPointF(-100, -100));
    channel->DeletePoints(5);
    channel->DeletePoints(-1);
    EXPECT_EQ(channel->Count(), 0);
}

TEST(PlotMapping, MapsTheAxesOntoTheAreaWithYUpward)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const PlotMapping mapping{QRectF(36, 8, 120, 240), -100, 20, -100, 20};
    struct Case {
        double x, y;
        QPointF pixel;
    };
    // The area spans x 36..156 and y 248 up to 8, and -40 is halfway on both axes, giving
    // (96,128). 80 lies beyond the axes and is extended past the area. Infinities land on the
    // area's edges, and NaN lands on the minimum corner.
    for (const Case& c : {Case{-100, -100, {36, 248}}, Case{20, 20, {156, 8}}, Case{-40, -40, {96, 128}},
                          Case{80, 80, {216, -112}}, Case{inf, -inf, {156, 248}}, Case{nan, nan, {36, 248}}}) {
        EXPECT_EQ(mapping.ToPixel(c.x, c.y), c.pixel) << c.x << "," << c.y;
    }
    const PlotMapping flat{QRectF(0, 0, 100, 100), 5, 5, 0, 10};
    // A zero-width x range maps every x to the left edge; y 10 is the top of 0..10, so it maps to
    // pixel 0.
    EXPECT_EQ(flat.ToPixel(7, 10), QPointF(0, 0));
}
