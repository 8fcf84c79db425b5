/*
 * Checks the RS-232 control-code helpers. Text builds a hex string from an id and four bytes, and
 * WithField rewrites one field of such a string. The type and selector tables supply the texts,
 * values and row choices for the selection lists. Each test walks a table of cases and streams the
 * failing input next to the expectation.
 */
#include "protocol/Rs232CodeTypes.h"
#include "protocol/Rs232ControlCode.h"

#include <gtest/gtest.h>

#include <set>

using namespace Rs232CodeTypes;
namespace Code = Rs232ControlCode;

TEST(Rs232ControlCode, FieldWritesKeepEveryOtherCharacter)
{
    const std::string base = Code::Text(1, 0x44, 0x02, 0x00, 0x00);
    // Each byte shows as two upper-case hex digits, in argument order, between a fixed opening
    // pair and a fixed closing pair.
    ASSERT_EQ(base, "7B7D01440200007D7B");
    const struct {
        Code::Field field;
        int value;
        const char* expected;
    } cases[] = {
            {Code::Field::Id, 250, "7B7DFA440200007D7B"},
            {Code::Field::V1, 0x0A, "7B7D01440A00007D7B"},
            {Code::Field::V2, 0x14, "7B7D01440214007D7B"},
            {Code::Field::V3, 0x81, "7B7D01440200817D7B"},
            {Code::Field::Volume, 280, "7B7D01440201187D7B"},
            {Code::Field::Volume, 400, "7B7D01440201907D7B"},
            {Code::Field::Volume, 0, "7B7D01440200007D7B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Code::WithField(base, c.field, c.value), c.expected) << c.expected;
}

TEST(Rs232CodeTypes, VolumeTextsFollowBothStepSizesAndTheirFormats)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {{0, "-60.0dB"},   {79, "-20.5dB"},  {80, "-20.0dB"}, {81, "-19.9dB"}, {181, "- 9.9dB"},
                 {271, "- 0.9dB"}, {279, "- 0.1dB"}, {280, "+0.0dB"}, {400, "+12.0dB"}};
    for (const auto& c : cases)
        EXPECT_EQ(VolumeText(c.code), c.text) << c.code;
    const auto& items = Items(Selector::cb2Volume, Language::English);
    // One item for each code from 0 to 400, the same list in both languages.
    ASSERT_EQ(items.size(), 401u);
    EXPECT_EQ(items[280], "+0.0dB");
    EXPECT_EQ(Items(Selector::cb2Volume, Language::Chinese), items);
}

TEST(Rs232CodeTypes, TypeTableKeepsTheSystemsTextsAndLeavesTheUnusedCommandsOut)
{
    // Texts are compared exactly as stored, trailing space and spelling included.
    EXPECT_STREQ(Type(13).english, "Get Now Level ");
    EXPECT_STREQ(Type(30).english, "Group Voume Control");
    EXPECT_STREQ(Type(22).chinese, "輸入反馈抑制");
    EXPECT_EQ(Items(Selector::cbType, Language::English).size(), std::size_t(TypeCount));
    EXPECT_EQ(Items(Selector::cbType, Language::Chinese)[33], "群组输入选择控制");

    std::set<int> commands;
    std::set<int> effectBusTypes;
    for (int index = 0; index < TypeCount; ++index) {
        commands.insert(Type(index).command);
        if (Type(index).v1Start == 2)
            effectBusTypes.insert(index);
    }
    // Each type has its own command byte, and none of the listed command bytes belongs to any
    // type.
    EXPECT_EQ(commands.size(), std::size_t(TypeCount));
    for (int unused : {0x50, 0x5A, 0x5D, 0x5F, 0x60, 0x62, 0x64, 0x65})
        EXPECT_FALSE(commands.count(unused)) << unused;
    // A first value starting at 2 marks exactly these eight types.
    EXPECT_EQ(effectBusTypes, (std::set<int>{16, 17, 18, 20, 23, 24, 25, 26}));
}

TEST(Rs232CodeTypes, ItemsAndValuesOfTheListsInBothLanguages)
{
    EXPECT_EQ(Items(Selector::cbId, Language::English).back(), "250");
    // Id items start at 1, so index 249 holds 250. Preset values equal their index, the aux effect
    // list starts at value 2, and some lists carry texts but no values.
    EXPECT_EQ(ItemValue(Selector::cbId, 249), 250);
    EXPECT_EQ(Items(Selector::cb2PresetSel, Language::Chinese).back(), "U21");
    EXPECT_EQ(ItemValue(Selector::cb2PresetSel, 20), 0x14);
    EXPECT_EQ(ItemValue(Selector::cb1AuxEffSel, 0), 0x02);
    EXPECT_EQ(ItemValue(Selector::cb1Show02lSel, 0), std::nullopt);
    EXPECT_EQ(ItemValue(Selector::cb2F00Sel, 0), std::nullopt);
    EXPECT_EQ(Items(Selector::cb1GroupSel, Language::English)[4], "Group Output1");
    EXPECT_EQ(Items(Selector::cb1GroupSel, Language::Chinese)[3], "输入群组4");
    EXPECT_EQ(Items(Selector::cb2IncDecSel, Language::Chinese)[1], "递減");
    EXPECT_EQ(Items(Selector::cb3LevelSel, Language::Chinese)[0], "關");
    EXPECT_EQ(Items(Selector::cb3LevelSel, Language::English)[4], "Level4");
    EXPECT_EQ(Items(Selector::cb2Gain, Language::English).size(), 101u);
}

TEST(Rs232CodeTypes, RowTwoFollowsTheFirstValuesChoice)
{
    const struct {
        int type;
        int v1Index;
        Selector shown;
    } cases[] = {
            {0, 0, Selector::cb2F00Sel},  {0, 1, Selector::cb2PresetSel}, {1, 0, Selector::cb2InChSel},
            {1, 1, Selector::cb2OutChSel}, {7, 1, Selector::cb2IncDecSel}, {11, 1, Selector::cb2NullSel},
            {13, 2, Selector::cb2NullSel}, {4, 3, Selector::cb2Volume},     {33, 0, Selector::cb2NullSel},
    };
    // Row two depends on both the type and the index chosen in row one. Type 0 shows cb2F00Sel for
    // index 0 and the presets for index 1, and type 4 with index 3 shows the volume list.
    for (const auto& c : cases)
        EXPECT_EQ(ShownInRow2(Type(c.type), c.v1Index), c.shown) << c.type << "/" << c.v1Index;
    EXPECT_EQ(ShownInRow3(Type(4)), Selector::cb3NullSel) << "the volume list fills row V2 for both bytes";
}
