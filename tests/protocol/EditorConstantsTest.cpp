/*
 * Checks the editor's constant tables against known values: the Q table, cut filter names and
 * codes, compressor ratio texts, the phase scale, EQ caption widths and the colour tables.
 */
#include "protocol/EditorConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace EditorConstants;

TEST(EditorConstants, QTableTellingRows)
{
    const struct {
        int index;
        double q;
    } rows[] = {{0, 0.4},   {1, 0.42},  {10, 0.71}, {16, 1.0},  {20, 1.26}, {21, 1.3},   {28, 2.0},   {35, 3.0},
                {40, 4.0},  {56, 10.1}, {61, 13.5}, {62, 14.0}, {70, 23.0}, {94, 91.0},  {99, 121.0}, {100, 128.0}};
    // The rows cover all three rounding ranges and both ends, 0.4 and 128.
    for (const auto& row : rows)
        EXPECT_EQ(QValueTable[row.index], row.q) << row.index;
    EXPECT_EQ(QValueTable.size(), 101u);
    EXPECT_EQ(QValueTable[35], ShelfCutMaxQ);
    EXPECT_EQ(QValueTable[10], ShelfCutQ);
}

TEST(EditorConstants, QTableFollowsTwelveStepsPerOctave)
{
    for (int i = 0; i <= 100; ++i) {
        // Each entry is 128 times 2 to the power (i - 100)/12, which is twelve steps per doubling:
        // i = 100 gives 128, and i = 16 gives 128/2^7 = 1.0. Entries are rounded to 0.01 up to
        // index 20, to 0.1 up to index 61 and to 1 above that, so half a step of error is allowed.
        const double exact = 128 * std::pow(2.0, (i - 100) / 12.0);
        const double step = i <= 20 ? 0.01 : i <= 61 ? 0.1 : 1.0;
        EXPECT_NEAR(QValueTable[i], exact, step / 2 + 1e-9) << i;
    }
}

TEST(EditorConstants, CutFilterTypes)
{
    EXPECT_EQ(CutFilterTypeNames[5], "LINK/R-12dB");
    EXPECT_EQ(CutFilterTypeCodes[5], 17);
    EXPECT_EQ(CutFilterTypeCodes[2], 9);
    EXPECT_EQ(CutFilterTypeCodes[0], 0);
    // Every cut filter name is padded to 11 characters.
    for (auto name : CutFilterTypeNames)
        EXPECT_EQ(name.size(), 11u) << name;
    // Linkwitz-Riley 12 dB is built from the first-order Butterworth row taken twice.
    EXPECT_EQ(CutSectionQTables[CutFilterTypeCodes[5] - FirstLinkwitzRileyCode + 1][0], 1.0f);
}

TEST(EditorConstants, RatioTextsAndValues)
{
    EXPECT_EQ(CompRatioTexts[13], "10.0");
    EXPECT_EQ(CompRatioTexts[CompRatioLimitIndex], "Limit");
    EXPECT_EQ(CompRatioValues[CompRatioLimitIndex], 20.1);
}

TEST(EditorConstants, PhaseScaleMapsHalfTurnToPhaseLimit)
{
    EXPECT_DOUBLE_EQ(PhaseScale * std::numbers::pi, PhaseLimit);
}

TEST(EditorConstants, EqCaptionsAreTwelveCharacters)
{
    for (auto name : EqTypeNames)
        EXPECT_EQ(name.size(), 12u) << name;
}

TEST(EditorConstants, ColoursAreBlueGreenRed)
{
    EXPECT_EQ(CurveColors[6], 0xA56E3Au);
    EXPECT_EQ(CurveColors[14], 0xF0CAA6u);
    EXPECT_EQ(BandMarkerColors[0], clRed);
    EXPECT_EQ(BandMarkerColors[14], clRed);
    EXPECT_EQ(BandMarkerColors[41], clNavy);
}

} // namespace
