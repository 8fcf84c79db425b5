/*
 * Checks the fixed-width text of the recall and store preset lists. Each row is 27 characters: a
 * key such as "     U01", '=', two blanks, a 14-character name and CR LF. The recall list starts
 * with the factory row F00 before U01 to U21, and the store list holds only U01 to U21.
 * SplicePresetName overwrites one row's name in place. The readers take cells by position, so
 * control bytes inside a name cannot move rows.
 */
#include "protocol/PresetListText.h"

#include <gtest/gtest.h>

namespace {

const PresetNameBytes Meeting = {'M', 'e', 'e', 't', 'i', 'n', 'g', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// Rows start every 27 characters, so row n begins at 27 * n.
std::string Row(const std::string& text, int row)
{
    return text.substr(27 * static_cast<std::size_t>(row), 27);
}

TEST(PresetListText, RecallListStartsWithTheFactoryPreset)
{
    const std::string text = RecallPresetListText();
    ASSERT_EQ(text.size(), 22u * 27u);
    // The factory row takes index 0 here, so in the recall list U21 sits at row 21.
    EXPECT_EQ(Row(text, 0), "     F00=  Default Preset\r\n");
    EXPECT_EQ(Row(text, 1), "     U01=  Default Preset\r\n");
    EXPECT_EQ(Row(text, 21), "     U21=  Default Preset\r\n");
}

TEST(PresetListText, StoreListHoldsTheUserPresets)
{
    const std::string text = StorePresetListText();
    ASSERT_EQ(text.size(), 21u * 27u);
    EXPECT_EQ(Row(text, 0), "     U01=  Default Preset\r\n");
    EXPECT_EQ(Row(text, 20), "     U21=  Default Preset\r\n");
}

TEST(PresetListText, SpliceReplacesOneNameOnly)
{
    std::string text = StorePresetListText();
    const std::string before = text;
    SplicePresetName(text, 4, Meeting);
    EXPECT_EQ(Row(text, 4), "     U05=  Meeting       \r\n");
    // The text before row 4 and after it is compared, so the splice touched only that row's name.
    EXPECT_EQ(text.substr(0, 27 * 4), before.substr(0, 27 * 4));
    EXPECT_EQ(text.substr(27 * 5), before.substr(27 * 5));
}

TEST(PresetListText, RowsOutsideTheListAreIgnored)
{
    std::string text = StorePresetListText();
    const std::string before = text;
    SplicePresetName(text, -1, Meeting);
    // Index 21 lies past U21 in the store list, but in the recall list it is U21. The index is a
    // row, not a preset number.
    SplicePresetName(text, 21, Meeting);
    EXPECT_EQ(text, before);
    std::string recall = RecallPresetListText();
    SplicePresetName(recall, 21, Meeting);
    EXPECT_EQ(Row(recall, 21), "     U21=  Meeting       \r\n");
}

TEST(PresetListText, RowsAreTakenFromTheirPlaceWhateverBytesTheNamesHold)
{
    std::string text = StorePresetListText();
    const PresetNameBytes breaks = {'A', '\r', '\n', 'B', '\t', 'C', 0x00, 0x1F, ' ', ' ', ' ', ' ', ' ', '\r'};
    SplicePresetName(text, 3, breaks);
    // The CR and LF bytes inside the name do not add rows, because rows are counted by position.
    ASSERT_EQ(PresetListRowCount(text), 21);
    const PresetListCells row = PresetListRowCells(text, 3);
    EXPECT_EQ(row.key, "     U04");
    // The name cell keeps the two blanks after '=' and shows each control or zero byte as a blank.
    EXPECT_EQ(row.name, "  A  B C" + QString(8, QLatin1Char(' ')));
    EXPECT_EQ(PresetListRowCells(text, 4).key, "     U05") << "the next row stays where it is";
    EXPECT_EQ(PresetNameOfRow(text, 3), breaks) << "the stored bytes are kept";
    // For editing, control bytes become blanks and the trailing blanks are dropped.
    EXPECT_EQ(PresetNameForEditing(breaks), "A  B C");
    EXPECT_EQ(PresetListRowCells(text, 21).key, "") << "no row past the end";
}

} // namespace
