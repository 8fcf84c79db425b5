/*
 * Tests TfmMain's module setters through one parameterised test. Each SetterCase names a call,
 * what it should leave in the model, and the (code, payload) pairs it should send. The test goes
 * online and seeds the compressor of channel 10, gate 1 and the effect output under the refreshing
 * flag. It then snapshots the model image, sets the flag the case asks for, marks the sent log,
 * makes the call and compares. A case without a check demands that the image equals the snapshot,
 * so a setter that only sends may not touch the model.
 */
#include "mainwindow/LinkedEditor.h"

#include "protocol/LUnitControl.h"

#include <functional>
#include <ostream>

namespace {

namespace Code = CommandCode;

// One setter call: what it leaves in the model (nothing changed when no check is given) and
// what it sends, with the refreshing flag set or clear.
struct SetterCase {
    // Case name; PrintTo shows it in place of the struct's bytes when a case fails.
    const char* what;
    std::function<void(TfmMain&)> call;
    // Empty means the model image must stay exactly as seeded.
    std::function<void(const LUnitControl&)> check;
    // Expected commands in order; an empty list demands that nothing is sent.
    std::vector<std::pair<std::uint8_t, BSTM>> sent;
    // Flag state during the call only; seeding always runs with it set.
    bool refreshing = false;
};

// Googletest finds this through argument-dependent lookup, so failures and parameter listings
// print the case name.
void PrintTo(const SetterCase& c, std::ostream* out)
{
    *out << c.what;
}

// Builds the same (code, payload) pair the test builds from the sent log, so the expected and sent
// vectors compare element by element.
std::pair<std::uint8_t, BSTM> Command(const LCmd& command)
{
    return {command.GetCode(), command.GetPayload()};
}

// The compressor of output 3 (channel 10): ratio 2, attack 9, release 99, threshold -40 dB.
constexpr TwoWords Compressor{2u | 9u << 16, 99u | 100u << 16};
// The gate of input B: attack 4, release 50, threshold -60 dB.
constexpr WordAndHalf Gate{4u | 50u << 16, 60};

class ModuleSetters : public LinkedEditor, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(ModuleSetters, StoreAndSendOneRecord)
{
    const SetterCase& c = GetParam();
    GoOnline();
    LUnitControl& model = main->UnitControl();
    // Seeding under the refreshing flag gives the cases known neighbours to keep (a new attack
    // must leave ratio 2 in w0, for example); the while-refreshing cases show that setters send
    // nothing in this state.
    main->SetRefreshing(true);
    model.SetCompressor(10, Compressor);
    model.SetGate(1, Gate);
    model.SetEffectOutput(1, 50);
    const auto before = model.GetImage();
    main->SetRefreshing(c.refreshing);
    // Only commands written after this mark are compared.
    const std::size_t mark = Mark();
    c.call(*main);
    // Cleared after the call, so refreshing cases end in the same state as the others.
    main->SetRefreshing(false);

    std::vector<std::pair<std::uint8_t, BSTM>> sent;
    for (const Sent& s : SentSince(mark))
        sent.emplace_back(s.code, s.payload);
    EXPECT_EQ(sent, c.sent);
    if (c.check)
        c.check(model);
    else
        EXPECT_TRUE(model.GetImage() == before) << "the model is untouched";
}

// From the cases, SetCompParam which 0 replaces the high half of w1 (100 becomes 160 for -20), 1
// the high half of w0, 2 the low half of w1 and 3 the low half of w0; any other which resends the
// record unchanged. The gate works alike, with which 0 on the half word. Block 7 is stored and
// sent as block 19, AEC type 6 is sent but not stored, and group control keeps bits 0 to 23
// (0xAB120164 becomes 0x00120164). Effect volume is stored and switches the effect on even while
// refreshing.
const SetterCase Cases[] = {
    {"compressor threshold", [](TfmMain& m) { m.SetCompParam(10, 0, -20); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetCompressor(10), (TwoWords{Compressor.w0, 99u | 160u << 16})); },
     {Command(CM_MCS_COMP(1, 10, Compressor.w0, 99u | 160u << 16))}},
    {"compressor attack", [](TfmMain& m) { m.SetCompParam(10, 1, 30); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetCompressor(10), (TwoWords{2u | 30u << 16, Compressor.w1})); },
     {Command(CM_MCS_COMP(1, 10, 2u | 30u << 16, Compressor.w1))}},
    {"compressor release", [](TfmMain& m) { m.SetCompParam(10, 2, 500); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetCompressor(10), (TwoWords{Compressor.w0, 500u | 100u << 16})); },
     {Command(CM_MCS_COMP(1, 10, Compressor.w0, 500u | 100u << 16))}},
    {"compressor ratio", [](TfmMain& m) { m.SetCompParam(10, 3, 15); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetCompressor(10), (TwoWords{15u | 9u << 16, Compressor.w1})); },
     {Command(CM_MCS_COMP(1, 10, 15u | 9u << 16, Compressor.w1))}},
    {"compressor, which 4: the record unchanged", [](TfmMain& m) { m.SetCompParam(10, 4, 77); }, {},
     {Command(CM_MCS_COMP(1, 10, Compressor.w0, Compressor.w1))}},
    {"compressor while refreshing", [](TfmMain& m) { m.SetCompParam(10, 0, -20); }, {}, {}, true},
    {"gate threshold", [](TfmMain& m) { m.SetGateParam(1, 0, -100); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetGate(1), (WordAndHalf{Gate.w, 80})); }, {Command(CM_MCS_GATE(1, 1, Gate.w, 80))}},
    {"gate attack", [](TfmMain& m) { m.SetGateParam(1, 1, 7); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetGate(1), (WordAndHalf{7u | 50u << 16, 60})); }, {Command(CM_MCS_GATE(1, 1, 7u | 50u << 16, 60))}},
    {"gate release", [](TfmMain& m) { m.SetGateParam(1, 2, 900); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetGate(1), (WordAndHalf{4u | 900u << 16, 60})); }, {Command(CM_MCS_GATE(1, 1, 4u | 900u << 16, 60))}},
    {"gate, which 3: the record unchanged", [](TfmMain& m) { m.SetGateParam(1, 3, 5); }, {},
     {Command(CM_MCS_GATE(1, 1, Gate.w, Gate.h))}},
    {"gate while refreshing", [](TfmMain& m) { m.SetGateParam(1, 0, -100); }, {}, {}, true},
    {"auto-mix block", [](TfmMain& m) { m.SetMixGateParam(18, 1, 2, 3); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetAutoMix(), (TwoWordsAndHalf{1, 2, 3})); }, {Command(CM_MCS_MIX_GATE(1, 18, 1, 2, 3))}},
    {"block 19 is camera tracking", [](TfmMain& m) { m.SetMixGateParam(19, 4, 5, 6); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetCameraTracking(), (TwoWordsAndHalf{4, 5, 6})); }, {Command(CM_MCS_MIX_GATE(1, 19, 4, 5, 6))}},
    {"block 7 is camera tracking too", [](TfmMain& m) { m.SetMixGateParam(7, 4, 5, 6); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetCameraTracking(), (TwoWordsAndHalf{4, 5, 6})); }, {Command(CM_MCS_MIX_GATE(1, 19, 4, 5, 6))}},
    {"mix gate while refreshing", [](TfmMain& m) { m.SetMixGateParam(18, 1, 2, 3); }, {}, {}, true},
    {"auto-mix slope", [](TfmMain& m) { m.SetAutoMixSlope(2); }, [](const LUnitControl& u) { EXPECT_EQ(u.GetAutoMixSlope(), 2); },
     {Command(CM_MCS_CMD(1, Code::CM_MCS_AUTOMIX_SLOPE, 2))}},
    {"auto-mix slope while refreshing", [](TfmMain& m) { m.SetAutoMixSlope(2); }, {}, {}, true},
    {"echo cancellation type 2", [](TfmMain& m) { m.SetAecParam(2, 9); }, [](const LUnitControl& u) { EXPECT_EQ(u.GetAecParams().w >> 16 & 0xFF, 9u); },
     {Command(CM_MCS_CMD(1, Code::CM_MCS_AEC_PARAM, 2, 9))}},
    {"echo cancellation type 6 is sent only", [](TfmMain& m) { m.SetAecParam(6, 1); }, {},
     {Command(CM_MCS_CMD(1, Code::CM_MCS_AEC_PARAM, 6, 1))}},
    {"echo cancellation while refreshing", [](TfmMain& m) { m.SetAecParam(2, 9); }, {}, {}, true},
    {"sub-control", [](TfmMain& m) { m.SetSubCtrl(1, 0x00FF0164); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetSubCtrl(1), 0x00FF0164u); }, {Command(CM_MCS_DSP_SUB_CTRL(1, 1, 0x00FF0164))}},
    {"sub-control while refreshing", [](TfmMain& m) { m.SetSubCtrl(1, 0x00FF0164); }, {}, {}, true},
    {"group control drops bits 24 to 31", [](TfmMain& m) { m.SetGroupCtrl(5, 0xAB120164); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetGroupCtrl(5), 0x00120164u); }, {Command(CM_MCS_GROUP_CTRL(1, 5, 0x00120164))}},
    {"group control while refreshing", [](TfmMain& m) { m.SetGroupCtrl(5, 0x00120164); }, {}, {}, true},
    {"effect volume", [](TfmMain& m) { m.SetEffectVolume(40); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetEffectVolume(), 40); EXPECT_EQ(u.GetEffectOn(), 1); },
     {Command(CM_MCS_CMD(1, Code::CM_MCS_EFFECT_OUTPUT, 1, 40))}},
    {"effect volume while refreshing is stored", [](TfmMain& m) { m.SetEffectVolume(40); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetEffectVolume(), 40); EXPECT_EQ(u.GetEffectOn(), 1); }, {}, true},
    {"camera default", [](TfmMain& m) { m.SetCameraDefault(3); }, [](const LUnitControl& u) { EXPECT_EQ(u.GetCameraDefault(), 3); },
     {Command(CM_MCS_CMD(1, Code::CM_MCS_CAMERA_DEFAULT, 3))}},
    {"echo parameters are stored only", [](TfmMain& m) { m.StoreEchoParams(1, 2); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetEchoParams(), (TwoWords{1, 2})); }, {}},
    {"reverb parameters are stored only", [](TfmMain& m) { m.StoreReverbParams(3, 4); },
     [](const LUnitControl& u) { EXPECT_EQ(u.GetReverbParams(), (TwoWords{3, 4})); }, {}},
};

// One test per entry of Cases, in array order.
INSTANTIATE_TEST_SUITE_P(EveryMethod, ModuleSetters, ::testing::ValuesIn(Cases));

} // namespace
