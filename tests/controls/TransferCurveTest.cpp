#include "controls/TransferCurve.h"

#include <gtest/gtest.h>

namespace {

void ExpectPoints(const TransferPoints& points, const TransferPoints& expected)
{
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(points.curve[i].input, expected.curve[i].input) << "point " << i;
        EXPECT_DOUBLE_EQ(points.curve[i].output, expected.curve[i].output) << "point " << i;
    }
    EXPECT_DOUBLE_EQ(points.marker.input, expected.marker.input);
    EXPECT_DOUBLE_EQ(points.marker.output, expected.marker.output);
}

TEST(TransferCurve, GateDropsToTheBottomAtItsThreshold)
{
    const std::pair<int, TransferPoints> cases[] = {
        {-180, {{{{20, 20}, {-90, -90}, {-90, -100}}}, {-89.8, -90.4}}},
        // At +20 dB the drop is the plot's right edge.
        {40, {{{{20, 20}, {20, 20}, {20, -100}}}, {20.2, 19.6}}},
        {-21, {{{{20, 20}, {-10.5, -10.5}, {-10.5, -100}}}, {-10.3, -10.9}}},
    };
    for (const auto& [threshold, expected] : cases) {
        SCOPED_TRACE(threshold);
        ExpectPoints(GateTransfer(threshold), expected);
    }
}

TEST(TransferCurve, CompressorCasesOfThePages)
{
    struct Case {
        int threshold;
        int ratio;
        TransferPoints points;
    };
    const Case cases[] = {
        // The limiter at any threshold: flat from the knee.
        {-21, 15, {{{{20, -10.5}, {-10.5, -10.5}, {-100, -100}}}, {-10.3, -10.9}}},
        // 1:1.0 is the straight line for any threshold.
        {-180, 0, {{{{20, 20}, {-90, -90}, {-100, -100}}}, {-89.8, -90.4}}},
        // 60 dB over the threshold at 1:4.0 come out as 15.
        {-80, 9, {{{{20, -25}, {-40, -40}, {-100, -100}}}, {-39.8, -40.4}}},
        {40, 9, {{{{20, 20}, {20, 20}, {-100, -100}}}, {20.2, 19.6}}},
        // A threshold of -10 dB puts the marker at one point just off the knee.
        {-20, 3, {{{{20, -10 + 30 / 1.5}, {-10, -10}, {-100, -100}}}, {-9.8, -10.4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threshold << " " << c.ratio);
        ExpectPoints(CompressorTransfer(c.threshold, c.ratio), c.points);
    }
}

TEST(TransferCurve, KneeAtTheThresholdAndSlopeByTheRatio)
{
    struct Case {
        int threshold;
        int ratio;
        TransferPoints points;
    };
    const Case cases[] = {
        // The limiter is flat above the threshold.
        {-40, 15, {{{{20, -20}, {-20, -20}, {-100, -100}}}, {-19.8, -20.4}}},
        // 1:1.0 is the straight line.
        {-40, 0, {{{{20, 20}, {-20, -20}, {-100, -100}}}, {-19.8, -20.4}}},
        // 40 dB over the threshold at 1:4.0 come out as 10.
        {-40, 9, {{{{20, -10}, {-20, -20}, {-100, -100}}}, {-19.8, -20.4}}},
        {40, 7, {{{{20, 20}, {20, 20}, {-100, -100}}}, {20.2, 19.6}}},
    };
    for (const Case& c : cases) {
        const TransferPoints points = CompressorTransfer(c.threshold, c.ratio);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(points.curve[i].input, c.points.curve[i].input) << c.threshold << " " << c.ratio;
            EXPECT_DOUBLE_EQ(points.curve[i].output, c.points.curve[i].output) << c.threshold << " " << c.ratio;
        }
        EXPECT_DOUBLE_EQ(points.marker.input, c.points.marker.input);
        EXPECT_DOUBLE_EQ(points.marker.output, c.points.marker.output);
    }
}

} // namespace
