#include "pages/MatrixRoutes.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Masks = std::array<std::uint16_t, MatrixOutputCount>;

constexpr int DesignWidth = 97;
constexpr std::uint16_t EffectBit = 1u << 8;

// Output n fed by input n alone, as a unit starts.
Masks DefaultRouting()
{
    Masks masks{};
    for (int output = 0; output < MatrixOutputCount; ++output)
        masks[static_cast<std::size_t>(output)] = static_cast<std::uint16_t>(1u << output);
    return masks;
}

// Where a segment runs: source, output, colour and both ends.
auto Route(const MatrixRouteSegment& s)
{
    return std::tuple{s.source, s.output, s.color, s.x1, s.y1, s.x2, s.y2};
}

TEST(MatrixRoutes, TheDefaultRoutingDrawsEachInputToItsOwnOutputInItsColour)
{
    const auto routes = DrawMatrixRoutes(DefaultRouting(), DesignWidth, 0);
    ASSERT_EQ(routes.size(), 8u);
    EXPECT_EQ(Route(routes.front()), std::tuple(0, 0, clMaroon, 0, 3, 97, 12));
    EXPECT_EQ(Route(routes[1]), std::tuple(1, 1, clGreen, 0, 32, 97, 42));
    EXPECT_EQ(Route(routes[6]), std::tuple(6, 6, TColor{0xA56E3A}, 0, 177, 97, 192));
    EXPECT_EQ(Route(routes.back()), std::tuple(7, 7, clGray, 0, 206, 97, 222));
}

TEST(MatrixRoutes, TheEffectBusFeedingOutput3IsDrawnLastInSilver)
{
    Masks masks = DefaultRouting();
    masks[2] |= EffectBit;
    const auto routes = DrawMatrixRoutes(masks, DesignWidth, 0);
    ASSERT_EQ(routes.size(), 9u);
    EXPECT_EQ(Route(routes.back()), std::tuple(8, 2, clSilver, 0, 235, 97, 72));
}

TEST(MatrixRoutes, SourcesAreOuterAndOutputsInnerSoLaterSourcesLieOnTop)
{
    Masks masks{};
    masks[0] = 0b110;   // inputs B and C into output 1
    masks[5] = 0b010;   // input B into output 6
    const auto routes = DrawMatrixRoutes(masks, DesignWidth, 0);
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(std::tuple(routes[0].source, routes[0].output), std::tuple(1, 0));
    EXPECT_EQ(std::tuple(routes[1].source, routes[1].output), std::tuple(1, 5));
    EXPECT_EQ(std::tuple(routes[2].source, routes[2].output), std::tuple(2, 0));
}

TEST(MatrixRoutes, AnEmptyMaskOrBitsAboveTheBusDrawNothing)
{
    Masks masks{};
    masks[3] = 0xFE00;
    EXPECT_TRUE(DrawMatrixRoutes(masks, DesignWidth, 0).empty());
}

// Both sides move by whole ninths of the extra height per row, as their panels do: output 8's
// line still ends in the middle of its panel, however tall the window.
TEST(MatrixRoutes, ExtraHeightSpreadsBothEndsByNinthsAndTheWidthFollowsTheArea)
{
    struct Case {
        int extraHeight;
        int width;
        int sourceStep;
    };
    for (const Case c : {Case{90, 97, 10}, Case{325, 155, 36}, Case{8, 97, 0}}) {
        Masks masks{};
        masks[7] = 0x1FF;
        const auto routes = DrawMatrixRoutes(masks, c.width, c.extraHeight);
        ASSERT_EQ(routes.size(), 9u);
        for (const MatrixRouteSegment& route : routes) {
            const auto i = static_cast<std::size_t>(route.source);
            EXPECT_EQ(route.y1, MatrixSourceRowY[i] + route.source * c.sourceStep) << c.extraHeight;
            EXPECT_EQ(route.y2, 222 + 7 * c.sourceStep) << c.extraHeight;
            EXPECT_EQ(route.x2, c.width);
        }
    }
}

} // namespace
