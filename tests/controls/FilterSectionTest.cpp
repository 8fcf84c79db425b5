/*
 * Tests FilterSection and ResponseGrid. ResponseGrid is a log-spaced frequency table.
 * FilterSection designs one filter section from a gain, a frequency, a Q and a SectionType code,
 * and fills curve with one value per grid point: the magnitude in dB, or phase values when
 * phaseMode is set. The tests check single grid points against designed values, check phase curves
 * for their branch and continuity, and check that unknown type codes give a flat curve with no
 * design.
 */
#include "controls/FilterSection.h"
#include "controls/ResponseGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// This is the index of the highest grid point, the top of every curve.
constexpr int Last = ResponseGrid::Points - 1;
// Position(1000) is about 2624.9, so index 2625 is the first grid point at or above 1 kHz.
constexpr int Point1k = 2625; // 1000.1 Hz

std::unique_ptr<FilterSection> Section(double gain, double hz, double q, int type, bool phase = false)
{
    // phaseMode is assigned before Set, so the curve that Set fills is in the requested mode.
    auto section = std::make_unique<FilterSection>();
    section->phaseMode = phase;
    section->Set(gain, hz, q, type);
    return section;
}

TEST(ResponseGrid, SpansOneHertzToJustBelowFortyEightKilohertz)
{
    // Frequency(0) is exactly 1 Hz. Position is the inverse of Frequency and returns a fractional
    // index. The entries of Table carry the same hz values.
    EXPECT_DOUBLE_EQ(ResponseGrid::Frequency(0), 1.0);
    EXPECT_NEAR(ResponseGrid::Frequency(Last), 47874, 1);
    EXPECT_NEAR(ResponseGrid::Frequency(Point1k), 1000.1, 0.05);
    EXPECT_NEAR(ResponseGrid::Position(1000), 2624.9, 0.05);
    EXPECT_NEAR(ResponseGrid::Table()[Point1k].hz, ResponseGrid::Frequency(Point1k), 1e-9);
}

TEST(FilterSection, DesignedValues)
{
    // The expected values include ±4.75 dB at a ±6 dB shelf's corner with Q 1, and 6.021 dB (a
    // gain of two) at the band-pass centre with Q 0.707. Second-order passes with Q 0.7071 and
    // both first-order passes are -3.01 dB at the corner. Unity ignores its gain of 6 and must be
    // exactly 0.
    const struct {
        const char* what;
        double gain, hz, q;
        int type, point;
        double expected, tolerance;
    } cases[] = {
        {"peak +6 low end", 6, 1000, 1, SectionType::Peak, 0, 0.0, 0.001},
        {"peak +6 centre", 6, 1000, 1, SectionType::Peak, Point1k, 6.0, 0.001},
        {"peak +6 top", 6, 1000, 1, SectionType::Peak, Last, 0.0, 0.001},
        {"peak -6 centre", -6, 1000, 1, SectionType::Peak, Point1k, -6.0, 0.001},
        {"peak -6 top", -6, 1000, 1, SectionType::Peak, Last, 0.0, 0.001},
        {"low shelf +6 bottom", 6, 1000, 1, SectionType::LowShelf, 0, 6.0, 0.001},
        {"low shelf +6 corner", 6, 1000, 1, SectionType::LowShelf, Point1k, 4.749, 0.001},
        {"low shelf +6 top", 6, 1000, 1, SectionType::LowShelf, Last, 0.0, 0.001},
        {"low shelf -6 corner", -6, 1000, 1, SectionType::LowShelf, Point1k, -4.749, 0.001},
        {"high shelf +6 bottom", 6, 1000, 1, SectionType::HighShelf, 0, 0.0, 0.001},
        {"high shelf +6 corner", 6, 1000, 1, SectionType::HighShelf, Point1k, 4.752, 0.001},
        {"high shelf +6 top", 6, 1000, 1, SectionType::HighShelf, Last, 6.0, 0.01},
        {"high shelf -6 corner", -6, 1000, 1, SectionType::HighShelf, Point1k, -4.752, 0.001},
        {"band-pass centre", 0, 1000, 0.707, SectionType::BandPass, Point1k, 6.021, 0.001},
        {"high-pass 2 corner", 0, 1000, 0.7071, SectionType::HighPass2, Point1k, -3.01, 0.01},
        {"low-pass 2 corner", 0, 1000, 0.7071, SectionType::LowPass2, Point1k, -3.01, 0.01},
        {"low-pass 1 corner", 0, 1000, 0, SectionType::LowPass1, Point1k, -3.01, 0.01},
        {"high-pass 1 corner", 0, 1000, 0, SectionType::HighPass1, Point1k, -3.01, 0.01},
        {"all-pass 1 is flat", 0, 1000, 0, SectionType::AllPass1, 1800, 0.0, 1e-9},
        {"all-pass 2 is flat", 0, 1000, 2, SectionType::AllPass2, 2700, 0.0, 1e-9},
        {"unity", 6, 1000, 1, SectionType::Unity, Point1k, 0.0, 0.0},
        {"shelf at 0 dB is flat", 0, 1000, 1, SectionType::LowShelf, 2000, 0.0, 1e-12},
    };
    for (const auto& c : cases) {
        // Each case builds its own section, so no earlier design can carry over.
        const auto section = Section(c.gain, c.hz, c.q, c.type);
        EXPECT_NEAR(section->curve[static_cast<std::size_t>(c.point)], c.expected, c.tolerance) << c.what;
    }
}

TEST(FilterSection, PhaseCorrectedOntoOneBranch)
{
    // In phase mode the high-pass runs from 18 at the bottom through 9 at the corner to 0 at the
    // top. The low-pass and the first-order all-pass run from 0 through -9 to -18. The top point
    // gets 0.6 of slack instead of 0.05.
    const struct {
        const char* what;
        double gain, q;
        int type;
        double bottom, atCorner, top;
    } cases[] = {
        {"high-pass 2", 0, 0.707, SectionType::HighPass2, 18, 9, 0},
        {"low-pass 2", 0, 0.707, SectionType::LowPass2, 0, -9, -18},
        {"all-pass 1", 0, 0, SectionType::AllPass1, 0, -9, -18},
    };
    for (const auto& c : cases) {
        const auto section = Section(c.gain, 1000, c.q, c.type, true);
        EXPECT_NEAR(section->curve[0], c.bottom, 0.05) << c.what;
        EXPECT_NEAR(section->curve[Point1k], c.atCorner, 0.05) << c.what;
        EXPECT_NEAR(section->curve[Last], c.top, 0.6) << c.what;
    }
}

// Each correction keeps the phase on one branch, so neighbouring points never jump by half a
// turn; only the second-order all-pass turns over from -18 to +18 at its centre.
TEST(FilterSection, PhaseCurvesAreContinuous)
{
    const struct {
        double gain;
        int type;
    } cases[] = {
        {6, SectionType::Peak},       {-6, SectionType::Peak},     {6, SectionType::LowShelf},
        {-6, SectionType::LowShelf},  {6, SectionType::HighShelf}, {-6, SectionType::HighShelf},
        {0, SectionType::HighPass2},  {0, SectionType::LowPass2},  {0, SectionType::AllPass1},
        {0, SectionType::AllPass2},
    };
    for (const auto& c : cases) {
        const auto section = Section(c.gain, 1000, 0.9, c.type, true);
        // Every step between neighbouring points must stay under 1. The only exception is the
        // second-order all-pass at Point1k, where it must be about +36, a jump from -18 to +18.
        // ASSERT stops a case at its first bad step instead of reporting thousands of them.
        for (int i = 1; i < ResponseGrid::Points; ++i) {
            const double step = section->curve[static_cast<std::size_t>(i)] - section->curve[static_cast<std::size_t>(i - 1)];
            const bool crossesCentre = c.type == SectionType::AllPass2 && i == Point1k;
            if (crossesCentre)
                EXPECT_NEAR(step, 36, 0.5);
            else
                ASSERT_LT(std::fabs(step), 1.0) << "type " << c.type << " gain " << c.gain << " at " << i;
        }
    }
}

TEST(FilterSection, SecondOrderAllPassRunsBelowAndAboveItsCentre)
{
    // With Q 2 the curve stays below -17 just below 1 kHz and is above 17 at Point1k. It starts at
    // 0 and comes back near 0 at the top.
    const auto section = Section(0, 1000, 2, SectionType::AllPass2, true);
    EXPECT_NEAR(section->curve[0], 0, 0.01);
    EXPECT_LT(section->curve[Point1k - 1], -17);
    EXPECT_GT(section->curve[Point1k], 17);
    EXPECT_NEAR(section->curve[Last], 0, 0.5);
}

TEST(FilterSection, UnknownTypeIsFlatWithoutStaleCoefficients)
{
    for (const bool phase : {false, true}) {
        auto section = Section(6, 1000, 1, SectionType::Peak, phase);
        // Calling Set again with code 99 on a designed Peak must zero every point in both modes,
        // and Design must then return no value.
        section->Set(6, 1000, 1, 99);
        for (double value : section->curve)
            ASSERT_EQ(value, 0.0);
        EXPECT_FALSE(section->Design().has_value());
    }
    FilterSection section;
    // Setting type directly on a default section shows that Design returns a value for codes 1 to
    // 17 only, checked from -1 to 18.
    for (int type = -1; type <= 18; ++type) {
        section.type = type;
        EXPECT_EQ(section.Design().has_value(), type >= 1 && type <= 17) << type;
    }
}

TEST(FilterSection, SetStageKeepsItsCoefficients)
{
    FilterSection section;
    // SetStage stores damping and freqScale. A later Set with the same stage type must leave them
    // alone while it changes freqHz.
    section.SetStage(0, 1000, 0.05, SectionType::LowPassStageScaled, 1.3617f, 0.618f);
    EXPECT_FLOAT_EQ(section.damping, 1.3617f);
    EXPECT_FLOAT_EQ(section.freqScale, 0.618f);
    section.Set(0, 2000, 0.05, SectionType::LowPassStageScaled);
    EXPECT_FLOAT_EQ(section.damping, 1.3617f);
    EXPECT_DOUBLE_EQ(section.freqHz, 2000);
}

} // namespace
