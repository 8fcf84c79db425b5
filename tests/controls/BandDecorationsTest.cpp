/*
 * Checks the band decoration helpers against fixed expectations. ParameterTextLines gives the Q,
 * frequency and gain label lines and their vertical offsets for a band type. BandTypeOfSection
 * maps section types to band types. FillClosingPoints gives the points that close a curve's fill
 * area.
 */
#include "controls/BandDecorations.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Collects the line texts in order, so a whole expected list can be compared at once.
QStringList Texts(const std::vector<ParameterLine>& lines)
{
    QStringList texts;
    for (const ParameterLine& line : lines)
        texts << line.text;
    return texts;
}

// Collects each line's vertical offset in order.
std::vector<int> Offsets(const std::vector<ParameterLine>& lines)
{
    std::vector<int> offsets;
    for (const ParameterLine& line : lines)
        offsets.push_back(line.dy);
    return offsets;
}

// Band types 0, 2 and -1 give Q, frequency and gain lines. Types 3 and 6 drop the gain line, and 5
// and 11 keep only the frequency line. Type 7 gives no lines unless it is drawn for the selected
// band, when it shows Q and frequency.
TEST(BandDecorations, ParameterTextByBandType)
{
    const struct {
        int bandType;
        bool forSelectedBand;
        QStringList texts;
    } cases[] = {
        {0, false, {"Q:1.41", "1.00KHz", " 6.0dB"}},
        {2, false, {"Q:1.41", "1.00KHz", " 6.0dB"}},
        {-1, false, {"Q:1.41", "1.00KHz", " 6.0dB"}},
        {3, false, {"Q:1.41", "1.00KHz"}},
        {6, false, {"Q:1.41", "1.00KHz"}},
        {5, false, {"1.00KHz"}},
        {11, false, {"1.00KHz"}},
        {7, false, {}},
        {7, true, {"Q:1.41", "1.00KHz"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts(ParameterTextLines(c.bandType, 6.0, 1000.0f, 1.414, c.forSelectedBand)), c.texts)
            << c.bandType;
}

TEST(BandDecorations, ParameterTextAboveACutAndBelowABoost)
{
    EXPECT_EQ(Offsets(ParameterTextLines(0, 0.0, 100, 1, false)), (std::vector<int>{-69, -56, -43}));
    EXPECT_EQ(Offsets(ParameterTextLines(0, 0.1, 100, 1, false)), (std::vector<int>{20, 33, 46}));
    EXPECT_EQ(Offsets(ParameterTextLines(5, -3, 100, 1, false)), (std::vector<int>{-43}));
    EXPECT_EQ(Offsets(ParameterTextLines(5, 3, 100, 1, false)), (std::vector<int>{20}));
}

TEST(BandDecorations, FrequencyAndGainTexts)
{
    // The unit switches at 1000 Hz: 999.9 shows as "999.9Hz" with one decimal, 1000 as "1.00KHz"
    // with two.
    EXPECT_EQ(Texts(ParameterTextLines(5, 0, 999.9f, 1, false)), QStringList({"999.9Hz"}));
    EXPECT_EQ(Texts(ParameterTextLines(5, 0, 1000.0f, 1, false)), QStringList({"1.00KHz"}));
    EXPECT_EQ(Texts(ParameterTextLines(5, 0, 20.0f, 1, false)), QStringList({"20.0Hz"}));
    EXPECT_EQ(ParameterTextLines(0, -12.0, 50, 0.4, false)[2].text, "-12.0dB");
    EXPECT_EQ(ParameterTextLines(0, -12.0, 50, 0.4, false)[0].text, "Q:0.40");
}

TEST(BandDecorations, BandTypeOfSectionType)
{
    const struct {
        double section;
        int band;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {7, 5}, {17, 6}, {10, 9}, {0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(BandTypeOfSection(c.section), c.band) << c.section;
}

// Type 0 closes along zero from 10 to 20000. Types 1 and 2 also run along zero and then go to the
// top or the bottom by the sign of the gain, on the low end for type 1 and the high end for type
// 2. Types 4 and 6 close along the bottom whatever the gain, and band type -1 gives no points.
TEST(BandDecorations, FillClosesAlongZeroOrTheBottom)
{
    using Points = std::vector<QPointF>;
    EXPECT_EQ(FillClosingPoints(0, 6, -18, 18), (Points{{10, 0}, {20000, 0}}));
    EXPECT_EQ(FillClosingPoints(1, 6, -18, 18), (Points{{20000, 0}, {10, 0}, {10, 18}}));
    EXPECT_EQ(FillClosingPoints(1, -6, -18, 18), (Points{{20000, 0}, {10, 0}, {10, -18}}));
    EXPECT_EQ(FillClosingPoints(2, 6, -18, 18), (Points{{20000, 18}, {20000, 0}, {10, 0}}));
    EXPECT_EQ(FillClosingPoints(2, -6, -18, 18), (Points{{20000, -18}, {20000, 0}, {10, 0}}));
    EXPECT_EQ(FillClosingPoints(4, 0, -18, 18), (Points{{20000, 0}, {20000, -18}, {10, -18}}));
    EXPECT_EQ(FillClosingPoints(6, 0, -18, 18), (Points{{20000, 0}, {20000, -18}, {10, -18}}));
    EXPECT_TRUE(FillClosingPoints(-1, 0, -18, 18).empty());
}

} // namespace
