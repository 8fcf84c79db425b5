#include "controls/TransferCurve.h"

#include <gtest/gtest.h>

namespace {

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
