/*
 * Checks every LUnitControl setter against a model whose inputs 0 and 1 and outputs 8 to 10 are
 * linked: what the image stores for each group member, what stays untouched, and the single
 * command sent with its code, payload, device id and force flag. Further tests pin the rules for
 * refreshing, EQ curve marking, cut-filter halves, bypass masks, phantom power, effect bus routing
 * and arguments out of range.
 */
#include "ModelFixture.h"

#include "protocol/CommandCode.h"

#include "support/HexBytes.h"

#include <functional>
#include <vector>

namespace Layout = UnitImageLayout;
namespace Code = CommandCode;

namespace {

// Inputs A and B form a group under A; outputs 1 to 3 form a group under output 1.
class LinkedModel : public ModelFixture {
protected:
    void SetUp() override
    {
        // A mask holds linked channels by bit, counted from the first input or first output: 0b011
        // links inputs 0 and 1, 0b111 links outputs 8 to 10; the followers get an empty mask of
        // their own.
        StoreLinkMask(0, 0b011);
        StoreLinkMask(1, 0);
        StoreLinkMask(8, 0b111);
        StoreLinkMask(9, 0);
        StoreLinkMask(10, 0);
        host.deviceId = 7;
    }
};

using Read = std::function<std::uint32_t(const LUnitControl&, int)>;

struct SetterCase {
    const char* name;
    std::function<void(LUnitControl&)> edit;
    Read read;
    std::vector<int> changed; // channels (or selectors, groups) that read `value` afterwards
    std::uint32_t value;
    std::vector<int> untouched; // channels that keep their value
    // Expected command code, payload as hex, and whether it was sent forced.
    std::uint8_t code;
    const char* payload;
    bool force;
};

// Lets GoogleTest print the case name in failure messages instead of the struct's bytes.
void PrintTo(const SetterCase& c, std::ostream* out)
{
    *out << c.name;
}

std::uint32_t RawPolarity(const LUnitControl& model, int channel)
{
    // Reads the stored value straight from the image, since the setter stores what it is given but
    // sends 1; channel - 8 turns the channel into an output index.
    return ReadU16(model.GetImage(), Layout::OutputOffset(channel - 8) + Layout::Output::Polarity);
}

// Multi-byte values go out low byte first: gain 300 is 0x012C and sends 2C 01, delay 4800 is
// 0x12C0 and sends C0 12. Cut filters send their upper half and then the low byte, so 0x001E0003
// sends 1E 00 03, while an EQ band sends channel, band, word, half word and bypass flag.
const SetterCase SetterCases[] = {
    {"gain of a group member", [](auto& m) { m.SetGain(9, 300); }, [](auto& m, int c) { return m.GetGain(c); },
     {8, 9, 10}, 300, {11}, Code::CM_MCS_GAIN, "09 2C 01", false},
    {"gain of the effect bus alone", [](auto& m) { m.SetGain(18, 100); }, [](auto& m, int c) { return m.GetGain(c); },
     {18}, 100, {0, 8}, Code::CM_MCS_GAIN, "12 64 00", false},
    {"mute keeps its byte", [](auto& m) { m.SetMute(1, 5); }, [](auto& m, int c) { return m.IsMuted(c) ? 1u : 0u; },
     {0, 1}, 1, {2, 8}, Code::CM_MCS_MUTE, "01 05", false},
    {"effect bus mute", [](auto& m) { m.SetMute(18, 1); }, [](auto& m, int c) { return m.IsMuted(c) ? 1u : 0u; },
     {18}, 1, {0, 8}, Code::CM_MCS_MUTE, "12 01", false},
    {"polarity stores its value, sends 1", [](auto& m) { m.SetPolarity(9, 2); }, RawPolarity, {8, 9, 10}, 2, {11},
     Code::CM_MCS_POLARITY, "09 01", false},
    {"output delay", [](auto& m) { m.SetDelay(10, 4800); }, [](auto& m, int c) { return m.GetDelay(c); }, {8, 9, 10},
     4800, {11}, Code::CM_MCS_DELAY, "0A C0 12", false},
    {"eq band", [](auto& m) { m.SetPeqBand(0, 3, {0x00AA0084, 0x0214}, 1); },
     [](auto& m, int c) { return m.GetPeqBand(c, 3).w; }, {0, 1}, 0x00AA0084, {2}, Code::CM_MCS_PEQ,
     "00 03 84 00 AA 00 14 02 01", false},
    {"effect bus eq band", [](auto& m) { m.SetPeqBand(18, 4, {0x00FF0078, 0x0619}, 0); },
     [](auto& m, int c) { return m.GetPeqBand(c, 4).w; }, {18}, 0x00FF0078, {0}, Code::CM_MCS_PEQ,
     "12 04 78 00 FF 00 19 06 00", false},
    {"high pass takes its half", [](auto& m) { m.SetHighPass(9, {0x001E0003, 0x12345678}); },
     [](auto& m, int c) { return m.GetCutFilters(c).w0; }, {8, 9, 10}, 0x001E0003, {11}, Code::CM_MCS_HIGH_PASS,
     "09 1E 00 03", false},
    {"low pass takes its half", [](auto& m) { m.SetLowPass(9, {0xFFFFFFFF, 0x01180005}); },
     [](auto& m, int c) { return m.GetCutFilters(c).w1; }, {8, 9, 10}, 0x01180005, {11},
     Code::CM_MCS_LOW_PASS, "09 18 01 05", false},
    {"gate", [](auto& m) { m.SetGate(1, {0x00630004, 0x00AA}); }, [](auto& m, int c) { return m.GetGate(c).h; },
     {0, 1}, 0xAA, {2}, Code::CM_MCS_GATE, "01 04 00 63 00 AA 00", false},
    {"output compressor", [](auto& m) { m.SetCompressor(10, {0x00300003, 0x00C80064}); },
     [](auto& m, int c) { return m.GetCompressor(c).w1; }, {8, 9, 10}, 0x00C80064, {11, 18}, Code::CM_MCS_COMP,
     "0A 03 00 30 00 64 00 C8 00", false},
    {"feedback suppression", [](auto& m) { m.SetFbtLevel(0, 3); }, [](auto& m, int c) { return m.GetFbtLevel(c); },
     {0, 1}, 3, {2}, Code::CM_MCS_FBT_LEVEL, "00 03", false},
    {"phantom power", [](auto& m) { m.SetPhantom(1, 1); }, [](auto& m, int c) { return m.GetPhantom(c) ? 1u : 0u; },
     {0, 1}, 1, {2}, Code::CM_MCS_PHANTOM, "01 01", false},
    {"input level", [](auto& m) { m.SetInputLevel(0, 12); }, [](auto& m, int c) { return m.GetInputLevel(c); },
     {0, 1}, 12, {2}, Code::CM_MCS_INPUT_LEVEL, "00 0C", false},
    {"routing of one output only", [](auto& m) { m.SetMatrix(9, 0x0103); },
     [](auto& m, int c) { return m.GetMatrix(c); }, {9}, 0x0103, {8, 10}, Code::CM_MCS_MATRIX, "09 03 01", false},
    {"link mask, forced, low byte sent", [](auto& m) { m.SetLinkGroup(11, 0x0103); },
     [](auto& m, int c) { return m.GetLinkMask(c); }, {11}, 0x0103, {12}, Code::CM_MCS_LINK, "0B 03", true},
    {"channel name, forced", [](auto& m) { m.SetChannelName(18, {'F', 'X'}); },
     [](auto& m, int c) { return ReadU32(m.GetChannelName(c), 0); }, {18}, 'F' | 'X' << 8, {0},
     Code::CM_MCS_CHANNEL_NAME, "12 46 58 00 00 00 00 00 00", true},
    {"delay unit", [](auto& m) { m.SetDelayUnit(2); }, [](auto& m, int) { return m.GetDelayUnit(); }, {0}, 2, {},
     Code::CM_MCS_DELAYUNIT, "02", false},
    {"sub control", [](auto& m) { m.SetSubCtrl(1, 0x00FF0150); }, [](auto& m, int s) { return m.GetSubCtrl(s); },
     {1}, 0x00FF0150, {0}, Code::CM_MCS_DSP_SUB_CTRL, "01 50 01 FF 00", false},
    {"group control drops the top byte", [](auto& m) { m.SetGroupCtrl(5, 0xAB0F0150); },
     [](auto& m, int g) { return m.GetGroupCtrl(g); }, {5}, 0x0F0150, {4, 6}, Code::CM_MCS_GROUP_CTRL, "05 50 01 0F",
     false},
    {"effect output", [](auto& m) { m.SetEffectOutput(1, 70); },
     [](auto& m, int) { return m.GetEffectOn() | m.GetEffectVolume() << 8u; }, {0}, 0x4601, {},
     Code::CM_MCS_EFFECT_OUTPUT, "01 46", false},
    {"automatic mixer", [](auto& m) { m.SetAutoMix({0x0BB70063, 0x000300B4, 1}); },
     [](auto& m, int) { return m.GetAutoMix().w1; }, {0}, 0x000300B4, {}, Code::CM_MCS_MIX_GATE,
     "12 63 00 B7 0B B4 00 03 00 01 00", false},
    {"camera tracking", [](auto& m) { m.SetCameraTracking({0x0BB70063, 0x000300B4, 1}); },
     [](auto& m, int) { return m.GetCameraTracking().h; }, {0}, 1, {}, Code::CM_MCS_MIX_GATE,
     "13 63 00 B7 0B B4 00 03 00 01 00", false},
    {"automatic mixer slope", [](auto& m) { m.SetAutoMixSlope(0x0102); },
     [](auto& m, int) { return m.GetAutoMixSlope(); }, {0}, 0x0102, {}, Code::CM_MCS_AUTOMIX_SLOPE, "02", false},
    {"camera default input", [](auto& m) { m.SetCameraDefault(4); }, [](auto& m, int) { return m.GetCameraDefault(); },
     {0}, 4, {}, Code::CM_MCS_CAMERA_DEFAULT, "04", false},
    {"echo cancellation", [](auto& m) { m.SetAecParam(3, 7); }, [](auto& m, int) { return m.GetAecParams().w >> 24; },
     {0}, 7, {}, Code::CM_MCS_AEC_PARAM, "03 07", false},
};

class Setter : public LinkedModel, public ::testing::WithParamInterface<SetterCase> {
protected:
    // Edits the model and checks what it stored.
    void EditAndExpectStored()
    {
        // Untouched channels are compared with their own earlier values, not with a fixed one.
        std::vector<std::uint32_t> untouchedBefore;
        for (int channel : GetParam().untouched)
            untouchedBefore.push_back(GetParam().read(model, channel));

        GetParam().edit(model);

        for (int channel : GetParam().changed)
            EXPECT_EQ(GetParam().read(model, channel), GetParam().value) << "channel " << channel;
        for (std::size_t i = 0; i < untouchedBefore.size(); ++i)
            EXPECT_EQ(GetParam().read(model, GetParam().untouched[i]), untouchedBefore[i])
                << "channel " << GetParam().untouched[i];
    }
};

TEST_P(Setter, StoresForTheGroupAndSendsOneCommand)
{
    EditAndExpectStored();
    ASSERT_EQ(host.sent.size(), 1u);
    // Each recorded send holds the command and its force flag.
    const auto& [command, force] = host.sent.front();
    EXPECT_EQ(command.GetDeviceId(), 7);
    EXPECT_EQ(command.GetCode(), GetParam().code);
    EXPECT_EQ(command.GetPayload(), Hex(GetParam().payload));
    EXPECT_EQ(force, GetParam().force);
}

TEST_P(Setter, WhileRefreshingStoresAndSendsOnlyWhatTheProcessorMustHear)
{
    // Echo cancellation, phantom power and input level are sent even while the host refreshes;
    // every other case is only stored then.
    const bool sendsAnyway = GetParam().code == Code::CM_MCS_AEC_PARAM || GetParam().code == Code::CM_MCS_PHANTOM ||
                             GetParam().code == Code::CM_MCS_INPUT_LEVEL;
    host.refreshing = true;
    EditAndExpectStored();
    EXPECT_EQ(host.sent.size(), sendsAnyway ? 1u : 0u);
}

// Runs both setter tests once per case.
INSTANTIATE_TEST_SUITE_P(EveryRecordKind, Setter, ::testing::ValuesIn(SetterCases));

class SetterRules : public LinkedModel {};

TEST_F(SetterRules, GainFrameOnTheWire)
{
    host.deviceId = 1;
    model.SetGain(8, 280);
    EXPECT_EQ(host.sent.at(0).command.ToBytes(LCmd::ModeFrame), Hex("10 02 00 01 04 34 08 18 01 10 03 21"));
}

TEST_F(SetterRules, EqAndCutFilterEditsMarkTheCurveEvenWhileRefreshing)
{
    host.refreshing = true;
    // Curves 9, 2 and 15 are marked in edit order; the gain edit marks none.
    model.SetPeqBand(9, 0, {}, 0);
    model.SetHighPass(2, {});
    model.SetLowPass(15, {});
    model.SetGain(3, 1);
    EXPECT_EQ(host.dirtyCurves, (std::vector<int>{9, 2, 15}));
}

TEST_F(SetterRules, CutFilterSettersLeaveTheOtherHalf)
{
    const TwoWords before = model.GetCutFilters(4);
    // High pass writes only the first word, so the all-ones second word is ignored; low pass
    // likewise writes only the second.
    model.SetHighPass(4, {0x00100002, 0xFFFFFFFF});
    EXPECT_EQ(model.GetCutFilters(4), (TwoWords{0x00100002, before.w1}));
    model.SetLowPass(4, {0xFFFFFFFF, 0x00F00003});
    EXPECT_EQ(model.GetCutFilters(4), (TwoWords{0x00100002, 0x00F00003}));
}

TEST_F(SetterRules, BandBypassMaskOfTheEditedChannelGoesToEveryMember)
{
    // With input 0 alone, band 0 ends up bypassed on input 0 and band 1 on input 1; after
    // regrouping, editing band 3 of input 1 copies input 1's whole mask, bands 1 and 3, to both
    // inputs, clearing band 0 on input 0.
    StoreLinkMask(0, 0b001);
    model.SetPeqBand(0, 0, model.GetPeqBand(0, 0), 1);
    model.SetPeqBand(1, 1, model.GetPeqBand(1, 1), 1);
    StoreLinkMask(0, 0b011);

    model.SetPeqBand(1, 3, model.GetPeqBand(1, 3), 1);

    for (int input : {0, 1}) {
        EXPECT_FALSE(model.IsPeqBandBypassed(input, 0));
        EXPECT_TRUE(model.IsPeqBandBypassed(input, 1));
        EXPECT_TRUE(model.IsPeqBandBypassed(input, 3));
    }
}

TEST_F(SetterRules, LineInputSwitchesPhantomOffForTheGroupWithoutAPhantomCommand)
{
    // Phantom goes on for the group, then the send log is cleared so only the next edit's commands
    // count.
    model.SetPhantom(0, 1);
    host.sent.clear();
    // Level 0 turns phantom off on both inputs, yet only the input-level command goes out.
    model.SetInputLevel(1, 0);
    EXPECT_FALSE(model.GetPhantom(0));
    EXPECT_FALSE(model.GetPhantom(1));
    EXPECT_EQ(host.SentCodes(), (std::vector<std::uint8_t>{Code::CM_MCS_INPUT_LEVEL}));
}

TEST_F(SetterRules, InputsKeepNoDelayAndOutputsNoFeedbackSuppression)
{
    const UnitImageBytes before = model.GetImage();
    // Channel 2 is an input and 12 an output: the image stays as it was, but both commands are
    // still sent.
    model.SetDelay(2, 960);
    model.SetFbtLevel(12, 4);
    EXPECT_EQ(model.GetImage(), before);
    EXPECT_EQ(model.GetDelay(2), 0);
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[0].command.GetPayload(), Hex("02 C0 03"));
    EXPECT_EQ(host.sent[1].command.GetPayload(), Hex("0C 04"));
}

TEST_F(SetterRules, InputsLeavingTheEffectBusLeaveMixerAndCamera)
{
    model.SetAutoMix({0, 0x00FF0000, 0});
    model.SetCameraTracking({0, 0x00070000, 0});
    host.sent.clear();

    // Bits 0 and 2: the mixer's 0xFF and the camera's 0x07 in their upper halves both narrow to
    // 0x05, with no extra command for them.
    model.SetMatrix(18, 0x0005);

    EXPECT_EQ(model.GetMatrix(18), 0x05);
    EXPECT_EQ(model.GetAutoMix().w1 >> 16, 0x05u);
    EXPECT_EQ(model.GetCameraTracking().w1 >> 16, 0x05u);
    EXPECT_EQ(host.SentCodes(), (std::vector<std::uint8_t>{Code::CM_MCS_MATRIX}));
}

TEST_F(SetterRules, EchoCancellerBypassIsSentOnly)
{
    const UnitImageBytes before = model.GetImage();
    // Parameter 6 stores nothing, unlike parameter 3 in the setter cases, but is still sent.
    model.SetAecParam(6, 1);
    EXPECT_EQ(model.GetImage(), before);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].command.GetPayload(), Hex("06 01"));
}

// Masks A = 0b0001, B = 0b0100: no group holds B, whose own mask holds only C.
TEST_F(SetterRules, ChannelOutsideItsOwnGroupStillTakesItsEdit)
{
    StoreLinkMask(0, 0b0001);
    StoreLinkMask(1, 0b0100);

    // Input 1 is in no group's mask, yet it takes the edit itself, along with input 2 from its own
    // mask; input 0 keeps 0.
    model.SetGain(1, 300);
    model.SetPhantom(1, 1);

    EXPECT_EQ(model.GetGain(0), 0);
    EXPECT_EQ(model.GetGain(1), 300);
    EXPECT_EQ(model.GetGain(2), 300);
    EXPECT_TRUE(model.GetPhantom(1));
    EXPECT_EQ(host.sent.back().command.GetPayload(), Hex("01 01"));
}

TEST_F(SetterRules, ArgumentsOutsideTheirRangesChangeAndSendNothing)
{
    // Each call below names a channel, band or group its setter does not accept, such as a
    // compressor on input 3 or a matrix on input 2.
    const UnitImageBytes before = model.GetImage();
    model.SetGain(16, 1);
    model.SetGain(-1, 1);
    model.SetMute(19, 1);
    model.SetGate(8, {1, 1});
    model.SetCompressor(3, {1, 1});
    model.SetPeqBand(0, 5, {1, 1}, 1);
    model.SetPeqBand(8, -1, {1, 1}, 1);
    model.SetHighPass(18, {1, 1});
    model.SetMatrix(2, 1);
    model.SetLinkGroup(18, 1);
    model.SetPhantom(8, 1);
    model.SetInputLevel(18, 0);
    model.SetGroupCtrl(8, 1);
    model.SetChannelName(17, {'x'});
    EXPECT_EQ(model.GetImage(), before);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.dirtyCurves.empty());
}

} // namespace
