/*
 * Checks the level-meter pattern of the simulated unit. MovingLevels(poll) gives a LevelReply
 * whose first eight bytes are input levels and next eight output levels, each read as signed dB,
 * with byte 17 a bitmask of limiting outputs. The pattern repeats every Period polls. A Device
 * steps through it once per Levels request until SetLevels pins a fixed reply.
 */
#include "simulator/Codes.h"
#include "simulator/Device.h"

#include "tools/SimTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zpt550sim;
using namespace simtest;

namespace {

// Reads a level byte as signed dB, e.g. 0xFE gives -2.
int Db(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

constexpr std::uint32_t Period = 40;

} // namespace

TEST(SimLevelPattern, EveryInputSweepsTheWholeRangeAtItsOwnPhase)
{
    std::set<std::vector<int>> phases;
    for (int input = 0; input < 8; ++input) {
        std::vector<int> sweep;
        for (std::uint32_t poll = 0; poll < Period; ++poll)
            sweep.push_back(Db(MovingLevels(poll)[static_cast<std::size_t>(input)]));
        // Over one period each input must reach both -70 and 0 and never move more than 4 dB
        // between polls. Collecting whole sweeps in a set proves that no two inputs share a phase.
        EXPECT_EQ(*std::min_element(sweep.begin(), sweep.end()), -70) << input;
        EXPECT_EQ(*std::max_element(sweep.begin(), sweep.end()), 0) << input;
        for (std::size_t i = 1; i < sweep.size(); ++i)
            EXPECT_LE(std::abs(sweep[i] - sweep[i - 1]), 4) << "slow, not jumping: input " << input;
        phases.insert(sweep);
    }
    EXPECT_EQ(phases.size(), 8u) << "each input at a different phase";
}

TEST(SimLevelPattern, OutputsFollowTheirInputsAndLimitNowAndThen)
{
    int limitingPolls = 0;
    for (std::uint32_t poll = 0; poll < Period; ++poll) {
        const LevelReply levels = MovingLevels(poll);
        EXPECT_EQ(levels, MovingLevels(poll + Period)) << "the pattern repeats";
        for (std::size_t o = 0; o < 8; ++o) {
            // Each output sits 2 dB under its input, and its limit bit is set exactly when that
            // output is at -4 dB or above.
            EXPECT_EQ(Db(levels[8 + o]), Db(levels[o]) - 2);
            const bool limiting = (levels[17] >> o & 1) != 0;
            EXPECT_EQ(limiting, Db(levels[8 + o]) >= -4);
            limitingPolls += limiting ? 1 : 0;
        }
    }
    EXPECT_GT(limitingPolls, 0);
    // Limiting must occur but stay under a quarter of the 8 × 40 = 320 output samples, i.e. fewer
    // than 80.
    EXPECT_LT(limitingPolls, 8 * static_cast<int>(Period) / 4) << "limiting is the exception";
}

TEST(SimLevelPattern, EachRequestTakesTheNextStepUntilLevelsAreFixed)
{
    Device device;
    for (std::uint32_t poll = 0; poll < 3; ++poll) {
        const LevelReply expected = MovingLevels(poll);
        // Levels() shows the step the next request will answer with, and the request then moves
        // the pattern on.
        EXPECT_EQ(device.Levels(), expected);
        EXPECT_EQ(Ask(device, Command(code::Levels)).payload, Bytes(expected.begin(), expected.end()));
    }
    const LevelReply silent = SilentLevels();
    // After SetLevels the reply stays the same on every request.
    device.SetLevels(silent);
    for (int poll = 0; poll < 2; ++poll)
        EXPECT_EQ(Ask(device, Command(code::Levels)).payload, Bytes(silent.begin(), silent.end()));
}
