#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The control code's 34 types and the lists that supply their value bytes, as the code builder
// offers them and the code documents describe them.
namespace Rs232CodeTypes {

enum class Language { English, Chinese };

// Every list of the builder. The Null lists are the empty grey field of a row that carries no
// choice; InputGrid is the eight input boxes, whose ticks form V3.
enum class Selector {
    cbType,
    cbId,
    cb1NullSel,
    cb1FactoryUserSel,
    cb1InOutSel,
    cb1InOutAuxSel,
    cb1InChannelSel,
    cb1OutChannelSel,
    cb1AuxEffSel,
    cb1Show02lSel,
    cb1AuxCameraMixEffSel,
    cb1GroupSel,
    cb2NullSel,
    cb2F00Sel,
    cb2PresetSel,
    cb2InChSel,
    cb2OutChSel,
    cb2Volume,
    cb2Gain,
    cb2IncDecSel,
    cb2MuteSel,
    cb2CameraMixEff,
    cb2AuxCameraMixEffSel,
    cb3NullSel,
    cb3IncDecSel,
    cb3MuteSel,
    cb3OnOffSel,
    cb3LevelSel,
    InputGrid,
};

// Which row of the builder a list stands in: 1 to 3 for V1 to V3, 0 for the type and ID.
int RowOf(Selector selector);

// One type: its names, its command byte and the list each value byte comes from when the type
// is chosen. The volume list supplies V2 and V3 together; the input grid covers rows V2 and V3.
struct CodeType {
    const char* english;
    const char* chinese;
    std::uint8_t command;
    Selector v1;
    Selector v2;
    Selector v3;
    std::uint8_t v1Start;
};

inline constexpr int TypeCount = 34;
inline constexpr int InputCount = 8;

const CodeType& Type(int index);

// The list row V2 shows for the type while V1 stands at the item v1Index: the V1 choice picks
// between the preset lists and between the input and output lists. The null field where V2
// carries nothing of its own (the volume's row V3, the grid's rows).
Selector ShownInRow2(const CodeType& type, int v1Index);
Selector ShownInRow3(const CodeType& type);
const char* NameOf(const CodeType& type, Language language);

// The items of a list in the language; the grid has none.
const std::vector<std::string>& Items(Selector selector, Language language);

// The byte value an item writes; nothing for lists that write no byte (the grey fixed fields,
// the type list). The volume's value spans two bytes.
std::optional<int> ItemValue(Selector selector, int index);

// The volume list's text of gain code k (0 to 400): 0.5 dB steps from -60.0 dB up to k = 80,
// 0.1 dB steps from there to +12.0 dB.
std::string VolumeText(int code);
inline constexpr int VolumeCodeCount = 401;

} // namespace Rs232CodeTypes
