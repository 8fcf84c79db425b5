/*
 * Holds the constant table of the 34 code types and the bilingual item lists that each selector
 * offers. Items builds every list once, into a function-local static map, on its first call.
 * ShownInRow2 and ShownInRow3 map a type and the current V1 choice to the lists that rows V2 and
 * V3 show, and ItemValue maps an item index to the byte it writes. Type uses at(), so an index
 * outside 0 to 33 throws std::out_of_range.
 */
#include "protocol/Rs232CodeTypes.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace Rs232CodeTypes {

namespace {

using S = Selector;

// Types 16 to 18, 20 and 23 to 26 address the effect bus, whose V1 is 0x02 from the start.
constexpr std::array<CodeType, TypeCount> Types{{
        {"Load Preset Matrix", "调用预设矩阵", 0x40, S::cb1FactoryUserSel, S::cb2F00Sel, S::cb3NullSel, 0},
        {"Gain Control", "增益控制", 0x41, S::cb1InOutSel, S::cb2InChSel, S::cb3IncDecSel, 0},
        {"Mute Control", "静音控制", 0x42, S::cb1InOutSel, S::cb2InChSel, S::cb3MuteSel, 0},
        {"Load Preset Control", "调用预设控制", 0x43, S::cb1FactoryUserSel, S::cb2F00Sel, S::cb3NullSel, 0},
        {"Input Volume Control", "输入音量控制", 0x44, S::cb1InChannelSel, S::cb2Volume, S::cb2Volume, 0},
        {"Output Volume Control", "输出音量控制", 0x45, S::cb1OutChannelSel, S::cb2Volume, S::cb2Volume, 0},
        {"Sub Volume Control", "编组音量控制", 0x46, S::cb1InOutSel, S::cb2Gain, S::cb3NullSel, 0},
        {"Sub Gain Control", "编组增益控制", 0x47, S::cb1InOutSel, S::cb2IncDecSel, S::cb3NullSel, 0},
        {"Get Now Gain", "读取增益码值", 0x48, S::cb1InOutSel, S::cb2InChSel, S::cb3NullSel, 0},
        {"Get Mute", "读取静音码值", 0x49, S::cb1InOutSel, S::cb2InChSel, S::cb3NullSel, 0},
        {"Get Now Preset", "读取预设码值", 0x4A, S::cb1NullSel, S::cb2NullSel, S::cb3NullSel, 0},
        {"Get Now Sub Parameter", "读取编组码值", 0x4B, S::cb1InOutSel, S::cb2NullSel, S::cb3NullSel, 0},
        {"Sub Mute Control", "编组静音控制", 0x4C, S::cb1InOutSel, S::cb2MuteSel, S::cb3NullSel, 0},
        {"Get Now Level ", "读取电平值", 0x4D, S::cb1InOutAuxSel, S::cb2InChSel, S::cb3NullSel, 0},
        {"Matrix Control", "矩阵控制", 0x4E, S::cb1OutChannelSel, S::cb2InChSel, S::cb3OnOffSel, 0},
        {"Get Matrix", "读取矩阵码值", 0x4F, S::cb1OutChannelSel, S::cb2InChSel, S::cb3NullSel, 0},
        {"Aux Gain Control", "辅助增益控制", 0x51, S::cb1AuxEffSel, S::cb2NullSel, S::cb3IncDecSel, 2},
        {"Aux Mute Control", "辅助静音控制", 0x52, S::cb1AuxEffSel, S::cb2NullSel, S::cb3MuteSel, 2},
        {"Aux Volume Control", "辅助音量控制", 0x53, S::cb1AuxEffSel, S::cb2Volume, S::cb2Volume, 2},
        {"Volume Step Control", "音量增减控制", 0x54, S::cb1InOutSel, S::cb2InChSel, S::cb3IncDecSel, 0},
        {"Aux On Off Control", "辅助开关控制", 0x55, S::cb1Show02lSel, S::cb2CameraMixEff, S::cb3OnOffSel, 2},
        {"Aux Ch Select Control", "辅助输入选择控制", 0x56, S::cb1AuxCameraMixEffSel, S::InputGrid, S::InputGrid, 0},
        {"In FBQ Control", "輸入反馈抑制", 0x57, S::cb1NullSel, S::cb2InChSel, S::cb3LevelSel, 0},
        {"Get Aux Now Gain", "读取辅助增益码值", 0x58, S::cb1AuxEffSel, S::cb2NullSel, S::cb3NullSel, 2},
        {"Get Aux Mute", "读取辅助静音码值", 0x59, S::cb1AuxEffSel, S::cb2NullSel, S::cb3NullSel, 2},
        {"Get Aux On Off", "读取辅助开关码值", 0x5B, S::cb1Show02lSel, S::cb2CameraMixEff, S::cb3NullSel, 2},
        {"Get Aux Ch Select", "读取辅助输入选择码值", 0x5C, S::cb1Show02lSel, S::cb2AuxCameraMixEffSel, S::cb3NullSel, 2},
        {"Get In FBQ", "读取輸入反馈抑制码值", 0x5E, S::cb1NullSel, S::cb2InChSel, S::cb3NullSel, 0},
        {"Get Full Matrix", "读取全矩阵码值", 0x61, S::cb1NullSel, S::cb2NullSel, S::cb3NullSel, 0},
        {"Get Group Parameter", "读取群组参数", 0x63, S::cb1GroupSel, S::cb2NullSel, S::cb3NullSel, 0},
        {"Group Voume Control", "群组音量控制", 0x66, S::cb1GroupSel, S::cb2Gain, S::cb3NullSel, 0},
        {"Group Gain Control", "群组增益控制", 0x67, S::cb1GroupSel, S::cb2IncDecSel, S::cb3NullSel, 0},
        {"Group Mute Control", "群组静音控制", 0x68, S::cb1GroupSel, S::cb2MuteSel, S::cb3NullSel, 0},
        {"Group Matrix Control", "群组输入选择控制", 0x69, S::cb1GroupSel, S::InputGrid, S::InputGrid, 0},
}};

using Items2 = std::pair<std::vector<std::string>, std::vector<std::string>>;

// Items run from first to last inclusive; prefix "U" with 1, 21 and "%02d" gives U01 to U21, and
// an empty prefix gives bare numbers.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last, const char* format = "%d")
{
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, format, n);
        items.push_back(prefix + number);
    }
    return items;
}

// first is taken by value and returned with second appended, so neither argument changes.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// For lists with no translation: both languages share the same items.
Items2 Same(std::vector<std::string> items)
{
    return {items, items};
}

// Names are listed in Types order, so the list index of a type name is the type index passed to
// Type.
std::vector<std::string> TypeNames(Language language)
{
    std::vector<std::string> names;
    for (const CodeType& type : Types)
        names.emplace_back(NameOf(type, language));
    return names;
}

// Item k is the text of gain code k, so the list index is the code that ItemValue returns for it.
std::vector<std::string> VolumeTexts()
{
    std::vector<std::string> texts;
    for (int code = 0; code < VolumeCodeCount; ++code)
        texts.push_back(VolumeText(code));
    return texts;
}

// Every selector has an entry, because Items looks selectors up with at() and throws on a missing
// key; the null lists and InputGrid map to empty lists.
std::map<Selector, Items2> MakeItems()
{
    // The channel lists are shared between the row-1 and row-2 selectors so that both rows show
    // the same items.
    const Items2 inputs{Numbered("Input", 1, 8), Numbered("输入通道", 1, 8)};
    const Items2 outputs{Numbered("Output", 1, 8), Numbered("输出通道", 1, 8)};
    const Items2 incDec{{"Increase", "Decrease"}, {"递增", "递減"}};
    const Items2 mute{{"UnMute", "Mute"}, {"静音取消", "静音设置"}};
    const Items2 auxCameraMix{{"Aux", "Camera", "AutoMix"}, {"辅助", "摄像跟踪", "自动混音"}};
    return {
            {S::cbType, {TypeNames(Language::English), TypeNames(Language::Chinese)}},
            {S::cbId, Same(Numbered("", 1, 250))},
            {S::cb1NullSel, Same({})},
            {S::cb1FactoryUserSel, {{"Factory", "User"}, {"出厂预设", "使用者预设"}}},
            {S::cb1InOutSel, {{"Input", "Output"}, {"输入", "输出"}}},
            {S::cb1InOutAuxSel, {{"Input", "Output", "Aux"}, {"输入", "输出", "辅助"}}},
            {S::cb1InChannelSel, inputs},
            {S::cb1OutChannelSel, outputs},
            {S::cb1AuxEffSel, {{"Aux"}, {"辅助"}}},
            {S::cb1Show02lSel, Same({"02"})},
            {S::cb1AuxCameraMixEffSel, auxCameraMix},
            {S::cb1GroupSel,
             {Joined(Numbered("Group Input", 1, 4), Numbered("Group Output", 1, 4)),
              Joined(Numbered("输入群组", 1, 4), Numbered("输出群组", 1, 4))}},
            {S::cb2NullSel, Same({})},
            {S::cb2F00Sel, Same({"F00"})},
            {S::cb2PresetSel, Same(Numbered("U", 1, 21, "%02d"))},
            {S::cb2InChSel, inputs},
            {S::cb2OutChSel, outputs},
            {S::cb2Volume, Same(VolumeTexts())},
            {S::cb2Gain, Same(Numbered("", 0, 100))},
            {S::cb2IncDecSel, incDec},
            {S::cb2MuteSel, mute},
            {S::cb2CameraMixEff,
             {{"Effect", "Camera", "AutoMix", "AEC", "NR"}, {"效果", "摄像跟踪", "自动混音", "回声消除", "降噪"}}},
            {S::cb2AuxCameraMixEffSel, auxCameraMix},
            {S::cb3NullSel, Same({})},
            {S::cb3IncDecSel, incDec},
            {S::cb3MuteSel, mute},
            {S::cb3OnOffSel, {{"Off", "On"}, {"关", "开"}}},
            {S::cb3LevelSel, {{"Off", "Level1", "Level2", "Level3", "Level4"}, {"關", "1 檔", "2 檔", "3 檔", "4 檔"}}},
            {S::InputGrid, Same({})},
    };
}

} // namespace

// Relies on the enum order: cb1NullSel to cb1GroupSel are row 1, cb2NullSel to
// cb2AuxCameraMixEffSel row 2, and cb3NullSel onwards row 3. For example, cb2Gain falls between
// cb2NullSel and cb3NullSel, so row 2. cbType and cbId give 0.
int RowOf(Selector selector)
{
    if (selector == S::InputGrid)
        return 3;
    if (selector >= S::cb3NullSel)
        return 3;
    if (selector >= S::cb2NullSel)
        return 2;
    if (selector >= S::cb1NullSel)
        return 1;
    return 0;
}

const CodeType& Type(int index)
{
    return Types.at(static_cast<std::size_t>(index));
}

// The V1 choice can switch row 2 between lists. Load Preset with Factory (index 0) shows F00 and
// with User shows U01 to U21. In/out types whose V2 is the input list show the output list when
// Output (index 1) is chosen. Get Now Level with Aux (index 2) shows the null field.
Selector ShownInRow2(const CodeType& type, int v1Index)
{
    switch (type.v1) {
    case S::cb1FactoryUserSel:
        return v1Index == 0 ? S::cb2F00Sel : S::cb2PresetSel;
    case S::cb1InOutSel:
        if (type.v2 == S::cb2InChSel)
            return v1Index == 0 ? S::cb2InChSel : S::cb2OutChSel;
        break;
    case S::cb1InOutAuxSel: {
        constexpr Selector shown[] = {S::cb2InChSel, S::cb2OutChSel, S::cb2NullSel};
        return shown[v1Index];
    }
    default:
        break;
    }
    // Otherwise V2 is shown only if it is a row-2 list: the volume list is shown, while InputGrid,
    // whose row is 3, gives the null field.
    return RowOf(type.v2) == 2 ? type.v2 : S::cb2NullSel;
}

Selector ShownInRow3(const CodeType& type)
{
    // The volume list (row 2) and the grid both leave row V3 as the null field, since their values
    // already cover it.
    return RowOf(type.v3) == 3 && type.v3 != S::InputGrid ? type.v3 : S::cb3NullSel;
}

const char* NameOf(const CodeType& type, Language language)
{
    return language == Language::English ? type.english : type.chinese;
}

const std::vector<std::string>& Items(Selector selector, Language language)
{
    static const std::map<Selector, Items2> items = MakeItems();
    const Items2& both = items.at(selector);
    return language == Language::English ? both.first : both.second;
}

// For most lists the byte is the item index, such as On = 1 or a volume code. ID item 0 writes 1.
// The effect bus's single "Aux" item writes 2, matching the v1Start of 2 in the aux types.
std::optional<int> ItemValue(Selector selector, int index)
{
    switch (selector) {
    case S::cbType:
    case S::cb1NullSel:
    case S::cb2NullSel:
    case S::cb3NullSel:
    case S::cb1Show02lSel:
    case S::cb2F00Sel:
    case S::InputGrid:
        return std::nullopt;
    case S::cbId:
        return index + 1;
    case S::cb1AuxEffSel:
        return index + 2;
    default:
        return index;
    }
}

std::string VolumeText(int code)
{
    // Code 0 gives -600 tenths (-60.0dB), code 80 gives -200 from either formula, code 81 gives
    // -199 (-19.9dB), code 280 gives 0 (+0.0dB) and code 400 gives 120 (+12.0dB).
    const int tenths = code <= 80 ? 5 * code - 600 : code - 280;
    const int magnitude = std::abs(tenths);
    char text[16];
    if (tenths < 0)
        std::snprintf(text, sizeof text, "-%2d.%ddB", magnitude / 10, magnitude % 10);
    else
        std::snprintf(text, sizeof text, "+%d.%ddB", magnitude / 10, magnitude % 10);
    return text;
}

} // namespace Rs232CodeTypes
