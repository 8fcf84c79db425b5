/*
 * Drives a fresh Device with single setting commands and compares the resulting unit image with
 * the default image patched by the bytes each command should write. With builds each expectation
 * from Write records, so any stray byte the device changes makes the comparison fail. LinkMasks
 * writes per-channel link masks straight into the image before any command is sent. Later tests
 * use it to check that an edit spreads across a linked group and that LinkGroup resolves a
 * channel's group. The last test checks that CopyChannel copies settings while the destination
 * keeps its name, link mask and routing.
 */
#include "simulator/Codes.h"
#include "simulator/Settings.h"

#include "tools/SimTestSupport.h"

using namespace zpt550sim;
using namespace zpt550sim::layout;
using namespace simtest;

namespace {

// One expected patch: bytes placed at an absolute offset in the image.
struct Write {
    std::size_t offset;
    Bytes bytes;
};

// Takes the image by value and returns the patched copy. Writes are applied in order, so a later
// write over the same offset wins. Offsets are not range-checked, so each write must fit inside
// the image.
UnitImage With(UnitImage image, const std::vector<Write>& writes)
{
    for (const Write& write : writes)
        std::copy(write.bytes.begin(), write.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(write.offset));
    return image;
}

// Writes one 16-bit mask per channel, with channel j's at firstLinkOffset + stride * j, then
// stores the whole image back without going through commands. For example, stride InputSize with
// masks {0b11, 0} gives input 0 the mask 0b11 and input 1 the mask 0.
void LinkMasks(Device& device, std::size_t firstLinkOffset, std::size_t stride, std::vector<std::uint16_t> masks)
{
    UnitImage image = device.Image();
    for (std::size_t j = 0; j < masks.size(); ++j)
        Set16(image, firstLinkOffset + stride * j, masks[j]);
    device.SetImage(image);
}

} // namespace

// Each command changes exactly the bytes it names and nothing else.
TEST(SimSettings, AppliesEachSettingToTheImage)
{
    struct Case {
        const char* name;
        Bytes command;
        std::vector<Write> writes;
    };
    // Short alias for offsets into the settings block.
    const std::size_t s = Settings;
    // Payload channel numbers run 0–7 for inputs and 8–15 for outputs (8 is Output(0), 15 is
    // Output(7)), with 18 and 19 naming effect blocks. Mute and bypass bits sit at the channel's
    // index within its kind, so input 2 sets 0x04 and output 15 sets 0x80. Peq bands are 6 bytes
    // apart: band 2 is at +12 and band 6 at +36. A case with no writes expects the image to stay
    // at its defaults.
    const Case cases[] = {
        {"output gain", Command(code::Gain, {8, 0x18, 0x01}), {{Output(0) + out::Gain, {0x18, 0x01}}}},
        {"input gain", Command(code::Gain, {7, 0x90, 0x01}), {{Input(7) + in::Gain, {0x90, 0x01}}}},
        {"effect gain", Command(code::Gain, {18, 0x2C, 0x01}), {{Effect + eff::Gain, {0x2C, 0x01}}}},
        {"input mute", Command(code::Mute, {2, 1}), {{s + us::InputMute, {0x04, 0}}}},
        {"output mute", Command(code::Mute, {15, 3}), {{s + us::OutputMute, {0x80, 0}}}},
        {"effect mute keeps the byte", Command(code::Mute, {18, 5}), {{s + us::EffectMute, {5, 0}}}},
        {"polarity", Command(code::Polarity, {9, 1}), {{Output(1) + out::Polarity, {1, 0}}}},
        {"output delay", Command(code::Delay, {10, 0x34, 0x12}), {{Output(2) + out::Delay, {0x34, 0x12}}}},
        {"input delay is not kept", Command(code::Delay, {2, 0x34, 0x12}), {}},
        {"input band with bypass", Command(code::Peq, {0, 2, 0x82, 0, 0xAA, 0, 30, 1, 1}),
         {{Input(0) + in::Bands + 12, {0x82, 0, 0xAA, 0, 30, 1}}, {s + us::InputBandBypass, {0x04, 0}}}},
        {"effect band", Command(code::Peq, {18, 4, 0x78, 0, 0x10, 0x01, 40, 2, 1}),
         {{Effect + eff::Bands + 24, {0x78, 0, 0x10, 0x01, 40, 2}}, {s + us::EffectBandBypass, {0x10, 0}}}},
        {"last output band", Command(code::Peq, {15, 6, 0x64, 0, 0x2C, 0x01, 50, 6, 0}),
         {{Output(7) + out::Bands + 36, {0x64, 0, 0x2C, 0x01, 50, 6}}}},
        {"high-pass", Command(code::HighPass, {3, 0x10, 0, 2}), {{Input(3) + in::Cut, {2, 0, 0x10, 0}}}},
        {"low-pass", Command(code::LowPass, {12, 250, 0, 5}), {{Output(4) + out::Cut + 4, {5, 0, 250, 0}}}},
        {"gate", Command(code::Gate, {1, 9, 0, 0xE7, 0x03, 0xB4, 0}),
         {{Input(1) + in::Gate, {9, 0, 0xE7, 0x03, 0xB4, 0}}}},
        {"output compressor", Command(code::Compressor, {8, 15, 0, 1, 0, 2, 0, 3, 0}),
         {{Output(0) + out::Compressor, {15, 0, 1, 0, 2, 0, 3, 0}}}},
        {"effect compressor", Command(code::Compressor, {18, 4, 0, 5, 0, 6, 0, 7, 0}),
         {{Effect + eff::Compressor, {4, 0, 5, 0, 6, 0, 7, 0}}}},
        {"feedback suppression", Command(code::FbtLevel, {4, 3}), {{Input(4) + in::Fbt, {3, 0}}}},
        {"feedback suppression of an output", Command(code::FbtLevel, {9, 3}), {}},
        {"phantom", Command(code::Phantom, {5, 1}), {{Input(5) + in::Phantom, {1}}}},
        {"input level", Command(code::InputLevel, {5, 4}), {{Input(5) + in::Level, {4}}}},
        {"output routing", Command(code::Matrix, {11, 0x05, 0x01}), {{Output(3) + out::Routing, {0x05, 0x01}}}},
        {"link", Command(code::Link, {1, 0x03}), {{Input(1) + in::Link, {0x03, 0}}}},
        {"output EQ bypass", Command(code::EqBypass, {9, 1}), {{s + us::OutputEqBypass, {0x02, 0}}}},
        {"effect EQ bypass", Command(code::EqBypass, {18, 1}), {{s + us::EffectEqBypass, {1, 0}}}},
        {"effect name", Command(code::ChannelName, Concat({18}, Text("Effects!"))), {{Effect, Text("Effects!")}}},
        {"delay unit", Command(code::DelayUnit, {2}), {{s + us::DelayUnit, {2, 0}}}},
        {"test signal", Command(code::WorkMode, {3, 12}), {{s + us::TestSignal, {3, 0, 12, 0}}}},
        {"work status", Command(code::WorkStatus, {2}), {{s + us::WorkStatus, {2, 0}}}},
        {"output sub-control", Command(code::SubControl, {1, 0x50, 0x01, 0x03, 0}),
         {{s + us::SubOutputs, {0x50, 0x01, 0x03, 0}}}},
        {"group control", Command(code::GroupControl, {5, 80, 1, 0x0F}), {{15, {80, 1, 0x0F}}}},
        {"effect output", Command(code::EffectOutput, {1, 70}), {{Effect + eff::On, {1, 70}}}},
        {"camera block", Command(code::MixGate, {19, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0}),
         {{Effect + eff::Camera, {1, 0, 2, 0, 3, 0, 4, 0, 1, 0}}}},
        {"automatic-mixer slope", Command(code::AutoMixSlope, {3}), {{Effect + eff::Slope, {3, 0}}}},
        {"camera default", Command(code::CameraDefault, {4}), {{Effect + eff::CameraDefault, {4}}}},
        {"echo canceller", Command(code::AecParam, {4, 2}), {{Effect + eff::Aec + 4, {2}}}},
        {"echo-canceller bypass is not kept", Command(code::AecParam, {6, 1}), {}},
        {"reverb", Command(code::Reverb, {1, 0, 2, 0, 3, 0, 4, 0}), {{Effect + eff::Reverb, {1, 0, 2, 0, 3, 0, 4, 0}}}},
        {"echo", Command(code::Echo, {5, 0, 6, 0, 7, 0, 8, 0}), {{Effect + eff::Echo, {5, 0, 6, 0, 7, 0, 8, 0}}}},
        {"preset name", Command(code::PresetName, Text("Board Room 2  ")), {{PresetName, Text("Board Room 2  ")}}},
        {"channel out of range", Command(code::Gain, {16, 1, 0}), {}},
        {"band out of range", Command(code::Peq, {0, 5, 0x82, 0, 0xAA, 0, 30, 1, 1}), {}},
        {"payload too short", Command(code::Peq, {0, 2, 0x82}), {}},
        {"gate on an output", Command(code::Gate, {8, 9, 0, 0xE7, 0x03, 0xB4, 0}), {}},
        {"mixer block unknown", Command(code::MixGate, {17, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0}), {}},
    };
    // A new Device for each case, so earlier commands cannot leak into later expectations.
    for (const Case& c : cases) {
        Device device;
        const Frame reply = Ask(device, c.command);
        // Ignored and out-of-range settings are acknowledged too, so only the image comparison can
        // tell that a command was rejected.
        EXPECT_EQ(reply.code, code::Ack) << c.name;
        EXPECT_EQ(device.Image(), With(DefaultUnitImage(), c.writes)) << c.name;
    }
}

// Turning phantom power on for input 5 and then setting its input level to 0 must leave the
// phantom byte at 0.
TEST(SimSettings, LineInputClearsPhantomPower)
{
    Device device;
    Ask(device, Command(code::Phantom, {5, 1}));
    Ask(device, Command(code::InputLevel, {5, 0}));
    EXPECT_EQ(device.Image()[Input(5) + in::Phantom], 0);
}

// After a Matrix command on channel 18 with mask 0x05, the test expects three things: the effect's
// own mask byte reads 0x05, the auto-mix block's mask (written as 0x07) reads 0x05, and the camera
// block's mask reads 0x01.
TEST(SimSettings, EffectInputMaskLimitsTheMixerBlocks)
{
    Device device;
    Ask(device, Command(code::MixGate, {18, 99, 0, 0xB7, 0x0B, 180, 0, 0x07, 0, 1, 0}));
    Ask(device, Command(code::Matrix, {18, 0x05, 0x00}));
    const UnitImage image = device.Image();
    EXPECT_EQ(image[Effect + eff::InputMask], 0x05);
    EXPECT_EQ(Get16(image, Effect + eff::AutoMix + MixGateInputMask), 0x05);
    EXPECT_EQ(Get16(image, Effect + eff::Camera + MixGateInputMask), 0x01);
}

// Output 0's mask 0b111 links outputs 0–2. A gain of 300 (0x012C) sent to channel 9, which is
// output 1, must reach all three outputs, while output 3 keeps 280.
TEST(SimSettings, EditOfALinkedChannelReachesItsGroup)
{
    Device device;
    LinkMasks(device, Output(0) + out::Link, OutputSize, {0b111, 0, 0});
    Ask(device, Command(code::Gain, {9, 0x2C, 0x01}));
    const UnitImage image = device.Image();
    for (std::size_t o = 0; o < 3; ++o)
        EXPECT_EQ(Get16(image, Output(o) + out::Gain), 300) << o;
    EXPECT_EQ(Get16(image, Output(3) + out::Gain), 280);
}

// Input 0's mask 0b11 links inputs 0 and 1. Bypassing band 3 on input 1 must set bit 3 (0b1000) in
// both inputs' bypass words, which sit 2 bytes apart, and must copy the band data to input 0 at
// offset 18 (3 × 6).
TEST(SimSettings, BandBypassOfAMemberIsCopiedToTheGroup)
{
    Device device;
    LinkMasks(device, Input(0) + in::Link, InputSize, {0b11, 0});
    Ask(device, Command(code::Peq, {1, 3, 0x82, 0, 0xAA, 0, 30, 0, 1}));
    const UnitImage image = device.Image();
    EXPECT_EQ(Get16(image, Settings + us::InputBandBypass + 2), 0b1000);
    EXPECT_EQ(Get16(image, Settings + us::InputBandBypass), 0b1000);
    EXPECT_EQ(image[Input(0) + in::Bands + 18], 0x82);
}

// Each case seeds input link masks and names the group LinkGroup must return for one channel. This
// includes channels whose bit lies in another channel's mask, and a channel with no links at all.
TEST(SimSettings, FindsLinkGroups)
{
    struct Case {
        std::vector<std::uint16_t> masks;
        std::uint8_t channel;
        std::uint16_t group;
    };
    const Case cases[] = {
        {{0b0111, 0, 0, 0b1000}, 1, 0b0111},
        {{0b0111, 0, 0, 0b1000}, 2, 0b0111},
        {{0b0111, 0, 0, 0b1000}, 3, 0b1000},
        {{0b0011, 0b0100, 0}, 1, 0b0011},
        {{0b0011, 0b0100, 0}, 2, 0b0100},
        {{0}, 0, 0},
        {{0b0001, 0b0100}, 1, 0b0100},
    };
    for (const Case& c : cases) {
        Device device;
        LinkMasks(device, Input(0) + in::Link, InputSize, c.masks);
        EXPECT_EQ(LinkGroup(device.Image(), c.channel), c.group) << int(c.channel);
    }
}

// Copies input 0 to input 1 and channel 8 to channel 9 (output 0 to output 1). The destination
// takes gain, mute and EQ-bypass bits but keeps its own link mask, name and routing.
TEST(SimSettings, CopiesAChannelWithoutItsNameLinkMaskOrOutputRouting)
{
    Device device;
    Ask(device, Command(code::Gain, {0, 0x50, 0}));
    Ask(device, Command(code::Mute, {0, 1}));
    Ask(device, Command(code::Link, {0, 0x03}));
    Ask(device, Command(code::Gain, {8, 0x10, 0}));
    Ask(device, Command(code::EqBypass, {8, 1}));

    EXPECT_EQ(Ask(device, Command(code::CopyChannel, {0, 1})).code, code::Ack);
    EXPECT_EQ(Ask(device, Command(code::CopyChannel, {8, 9})).code, code::Ack);
    const UnitImage image = device.Image();
    EXPECT_EQ(Get16(image, Input(1) + in::Gain), 0x50);
    EXPECT_EQ(Get16(image, Input(1) + in::Link), 0x02) << "the destination keeps its own mask";
    EXPECT_EQ(image[Input(1) + in::Name + 2], '2');
    EXPECT_EQ(Get16(image, Settings + us::InputMute), 0b11);
    EXPECT_EQ(Get16(image, Output(1) + out::Gain), 0x10);
    EXPECT_EQ(Get16(image, Output(1) + out::Routing), 0b10);
    EXPECT_EQ(Get16(image, Output(1) + out::Link), 0b10);
    EXPECT_EQ(Get16(image, Settings + us::OutputEqBypass), 0b11);

    // Snapshot taken so the next two copies, one across kinds and one onto itself, can be shown to
    // change nothing.
    const UnitImage before = device.Image();
    Ask(device, Command(code::CopyChannel, {0, 9}));
    Ask(device, Command(code::CopyChannel, {2, 2}));
    EXPECT_EQ(device.Image(), before);
}
