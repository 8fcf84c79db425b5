// The editor's own command classes against the simulator: both sides must agree on every
// frame and every payload layout.
#include "simulator/Device.h"
#include "simulator/PresetStream.h"

#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zpt550sim;
using namespace zpt550sim::layout;
namespace Code = CommandCode;

namespace {

constexpr std::uint8_t Id = 1;

// The editor's parse of the single reply to an editor-built command.
LCmd Exchange(Device& device, const LCmd& command)
{
    // The editor serialises the command, the simulator handles the raw bytes, and the editor's
    // parser reads the reply. Each side's encoder therefore meets the other side's decoder.
    const std::vector<Outgoing> out = device.HandleFrame(command.ToBytes(LCmd::ModeFrame));
    // Exactly one reply per command. The streamed code identifies the failing command.
    EXPECT_EQ(out.size(), 1U) << int(command.GetCode());
    // With no reply, a default LCmd is returned, so the caller's checks fail on its code instead
    // of front() being called on an empty vector.
    return out.empty() ? LCmd() : LCmd(out.front().bytes, LCmd::ModeFrame);
}

} // namespace

TEST(SimCrossCheck, AnswersEveryCommandTheEditorBuilds)
{
    // Pairs an editor-built command with the code its reply must carry. Queries answer with their
    // own code, except READ_IMAGE, which expects 0x24; setters, keep-alive and disconnect all
    // expect the shared code 0x01.
    struct Case {
        std::shared_ptr<LCmd> command;
        std::uint8_t reply;
    };
    const PresetNameBytes name{'N', 'a', 'm', 'e'};
    const ChannelNameBytes channelName{'V', 'o', 'c', 'a', 'l'};
    // Fifty zero bytes as the download payload.
    const std::uint8_t part[50] = {};
    const Case cases[] = {
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_CONNECT), Code::CM_MCS_CONNECT},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_IDENTITY), Code::CM_MCS_IDENTITY},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_LOCK_STATUS), Code::CM_MCS_LOCK_STATUS},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_PRESET_FLAGS), Code::CM_MCS_PRESET_FLAGS},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_CURRENT_PRESET), Code::CM_MCS_CURRENT_PRESET},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_READ_PRESET_NAME, 20), Code::CM_MCS_READ_PRESET_NAME},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_GROUP_TABLE, 0), Code::CM_MCS_GROUP_TABLE},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_READ_IMAGE, 25), 0x24},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_READ_SLOT, 0), Code::CM_MCS_READ_SLOT},
        {std::make_shared<CM_MCS_READ_EEPROM>(Id, 0, 19), Code::CM_MCS_READ_EEPROM},
        {std::make_shared<CM_MCS_DOWNLOAD>(Id, 0, 0, part), Code::CM_MCS_DOWNLOAD},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_LEVELS), Code::CM_MCS_LEVELS},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_DEVICE_IP), Code::CM_MCS_DEVICE_IP},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_END_PARAMS), Code::CM_MCS_END_PARAMS},
        {std::make_shared<CM_MCS_PASS_SUBMIT>(Id, 0, PasswordBytes{'1', '2', '3', '4'}), Code::CM_MCS_PASS_SUBMIT},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_CODEC_REG, 1, 3), Code::CM_MCS_CODEC_REG},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_DSP_REG_READ, 1, 2), Code::CM_MCS_DSP_REG_READ},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_KEEP_ALIVE), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_DISCONNECT), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_BEGIN_PARAMS, 1), 0x01},
        {std::make_shared<CM_MCS_PRESETNAME>(Id, name), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_STORE, 1), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_RECALL, 1), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_SELECT_PRESET, 1), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_FACTORY_DEFAULT), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_COPY_CHANNEL, 0, 1), 0x01},
        {std::make_shared<CM_MCS_SET_LOCK>(Id, PasswordBytes{'1', '2', '3', '4'}), 0x01},
        {std::make_shared<CM_MCS_DELAYUNIT>(Id, 1), 0x01},
        {std::make_shared<CM_MCS_GAIN>(Id, 8, 280), 0x01},
        {std::make_shared<CM_MCS_MUTE>(Id, 8, 1), 0x01},
        {std::make_shared<CM_MCS_POLARITY>(Id, 8, 1), 0x01},
        {std::make_shared<CM_MCS_DELAY>(Id, 8, 100), 0x01},
        {std::make_shared<CM_MCS_WORK_MODE>(Id, 1, 0), 0x01},
        {std::make_shared<CM_MCS_MATRIX>(Id, 8, 3), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_LINK, 0, 1), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_EQ_BYPASS, 0, 1), 0x01},
        {std::make_shared<CM_MCS_CHANNEL_NAME>(Id, 0, channelName), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_INPUT_LEVEL, 0, 3), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_PHANTOM, 0, 1), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_CAMERA_DEFAULT, 2), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_AUTOMIX_SLOPE, 2), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_AEC_PARAM, 6, 1), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_DSP_REG_WRITE, 1, 2, 3, 4), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_CODEC_REG, 0, 3, 9), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_FBT_LEVEL, 0, 2), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_EFFECT_OUTPUT, 1, 60), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_WORK_STATUS, 0), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_SET_IP, 127, 0, 0, 1), 0x01},
        {std::make_shared<CM_MCS_CMD>(Id, Code::CM_MCS_SET_ID, 1), 0x01},
    };
    for (const Case& c : cases) {
        // A fresh Device for each case, so that state such as the lock that SET_LOCK sets or the
        // ID that SET_ID changes cannot reach the next case.
        Device device;
        const LCmd reply = Exchange(device, *c.command);
        EXPECT_EQ(reply.GetCode(), c.reply) << int(c.command->GetCode());
        EXPECT_EQ(reply.GetDeviceId(), Id) << int(c.command->GetCode());
    }
    Device device;
    // MCU reset is expected to produce no reply at all. It sits outside the table because Exchange
    // there demands exactly one reply.
    EXPECT_TRUE(device.HandleFrame(CM_MCS_MCU_RESET(Id).ToBytes(LCmd::ModeFrame)).empty());
}

TEST(SimCrossCheck, PackedPayloadsLandWhereTheModelKeepsThem)
{
    Device device;
    // Each packed 32-bit argument carries two fields, low part first. For example, 130 | 170<<16
    // lands as 130 at band and 170 at band+2, and 30 | 2<<8 lands as the bytes 30 and 2 at band+4
    // and band+5. Only the stored image is checked, not the replies.
    Exchange(device, CM_MCS_PEQ(Id, 9, 6, 130 | 170U << 16, 30 | 2U << 8, 1));
    Exchange(device, CM_MCS_COMP(Id, 10, 3 | 49U << 16, 199 | 220U << 16));
    Exchange(device, CM_MCS_GATE(Id, 2, 4 | 2999U << 16, 180));
    Exchange(device, CM_MCS_HIGH_PASS(Id, 3, 120, 4));
    Exchange(device, CM_MCS_LOW_PASS(Id, 3, 250, 6));
    Exchange(device, CM_MCS_MIX_GATE(Id, 18, 99 | 2999U << 16, 180 | 0x0FU << 16, 1));
    Exchange(device, CM_MCS_GROUP_CTRL(Id, 6, 75 | 1U << 8 | 0x05U << 16));
    Exchange(device, CM_MCS_DSP_SUB_CTRL(Id, 0, 0x00FF0164));
    Exchange(device, CM_MCS_RVB(Id, 40 | 20U << 16, 100 | 50U << 16));
    Exchange(device, CM_MCS_ECHO(Id, 11 | 201U << 16, 61 | 81U << 16));

    const UnitImage image = device.Image();
    // Channel 9 is expected at Output(1), and band 6 at six band sizes past out::Bands.
    const std::size_t band = Output(1) + out::Bands + 6 * BandSize;
    EXPECT_EQ(Get16(image, band), 130);
    EXPECT_EQ(Get16(image, band + 2), 170);
    EXPECT_EQ(image[band + 4], 30);
    EXPECT_EQ(image[band + 5], 2);
    // The PEQ's last argument 1 sets bit 6 (the band number) in output 1's bypass word, which is
    // 1<<6 = 64.
    EXPECT_EQ(Get16(image, Settings + us::OutputBandBypass + 2), 1U << 6);
    // COMP channel 10 is Output(2): the first argument's low half, 3, is at offset 0, and the
    // second argument's high half, 220, is at +6.
    EXPECT_EQ(Get16(image, Output(2) + out::Compressor), 3);
    EXPECT_EQ(Get16(image, Output(2) + out::Compressor + 6), 220);
    // GATE channel 2 is Input(2): the high half 2999 is at +2 and the second argument, 180, is at
    // +4.
    EXPECT_EQ(Get16(image, Input(2) + in::Gate + 2), 2999);
    EXPECT_EQ(Get16(image, Input(2) + in::Gate + 4), 180);
    // Both cut filters share one block: high-pass slope 4 then frequency 120, followed by low-pass
    // slope 6 then frequency 250.
    EXPECT_EQ(Get16(image, Input(3) + in::Cut), 4);
    EXPECT_EQ(Get16(image, Input(3) + in::Cut + 2), 120);
    EXPECT_EQ(Get16(image, Input(3) + in::Cut + 4), 6);
    EXPECT_EQ(Get16(image, Input(3) + in::Cut + 6), 250);
    // MIX_GATE's third argument puts its high half, 0x0F, in the input mask; the last argument, 1,
    // is at +8.
    EXPECT_EQ(Get16(image, Effect + eff::AutoMix + MixGateInputMask), 0x0F);
    EXPECT_EQ(Get16(image, Effect + eff::AutoMix + 8), 1);
    // The three low bytes of GROUP_CTRL's argument (75, 1, 0x05) become the first three bytes of
    // group entry 6, counted from the image's start.
    EXPECT_EQ(image[GroupEntrySize * 6], 75);
    EXPECT_EQ(image[GroupEntrySize * 6 + 1], 1);
    EXPECT_EQ(image[GroupEntrySize * 6 + 2], 0x05);
    // 0x00FF0164 splits as 0x0164 first and 0x00FF after.
    EXPECT_EQ(Get16(image, Settings + us::SubInputs), 0x0164);
    EXPECT_EQ(Get16(image, Settings + us::SubInputs + 2), 0x00FF);
    // RVB's second argument and ECHO's first both store their high halves (50 and 201).
    EXPECT_EQ(Get16(image, Effect + eff::Reverb + 6), 50);
    EXPECT_EQ(Get16(image, Effect + eff::Echo + 2), 201);
}

TEST(SimCrossCheck, EditorTransfersLandInEepromAndSlots)
{
    Device device;
    // The block holds 1 to 18 and is written as block 1. The 19-byte system read shows its last
    // byte, 18, at index 18, one place past where that byte sits in the block.
    std::uint8_t block[18];
    for (std::uint8_t i = 0; i < 18; ++i)
        block[i] = static_cast<std::uint8_t>(i + 1);
    EXPECT_EQ(Exchange(device, CM_MCS_WRITE_EEPROM(Id, 1, block)).GetCode(), 0x01);
    const LCmd system = Exchange(device, CM_MCS_READ_EEPROM(Id, 0, 19));
    ASSERT_EQ(system.GetPayload().size(), 19U);
    EXPECT_EQ(system.GetPayload()[18], 18);

    std::uint8_t data[50];
    std::fill(std::begin(data), std::end(data), 0xFF);
    // A download to slot index 4 is expected to mark PresetSlot(5), the index plus one, with
    // StoredFlag in its first byte; the reply payload is a single 0.
    const LCmd reply = Exchange(device, CM_MCS_DOWNLOAD(Id, 4, 0, data));
    EXPECT_EQ(reply.GetPayload(), BSTM{0});
    EXPECT_EQ(device.PresetSlot(5)[0], StoredFlag);
}
