/*
 * Checks how the main window turns level replies into meter positions, lamps, LEDs and texts, both
 * on the window and on its compressor, auto-mix, camera and echo-canceller dialogs. Each test
 * builds a byte vector, passes it to ShowLevels, ShowGateLevels or ShowAecReadValue, and reads
 * back LProgressBar positions, LLed states and LLabel texts. The Levels fixture adds extra named
 * meters and an LED before calling FindLevelDisplay, so they are already in place when it runs.
 * PlacedMeters instead uses the meters the channel pages place and counts their lit segments after
 * a page button is clicked.
 */
#include "support/EditorFixture.h"

#include "controls/LProgressBar.h"
#include "platform/LBitmapButton.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "platform/LLabel.h"
#include "platform/LLed.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"

#include <type_traits>

namespace {

// The editor with the meters, lamps and texts the level display writes to: the Gain page's strips
// are the window's own, the others placed by name as the pages will have them (the dialogs have
// their own). The shared pages show input A; the compressor page shows output 1.
class Levels : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        for (const QString& name : {QStringLiteral("pbLevelGateInB"), QStringLiteral("pbLevelInA"),
                                    QStringLiteral("pbLevelGateIn"), QStringLiteral("pbLevelEff"),
                                    QStringLiteral("pbLevelCompOut1"), QStringLiteral("pbLevelCompOut"),
                                    QStringLiteral("pbLimitCompOut1"), QStringLiteral("pbLimitCompOut")})
            Add<LProgressBar>(main.get(), name);
        Add<LLed>(main.get(), "ilrCompLedEff");
        // Runs only after the added controls are parented to the window.
        main->FindLevelDisplay();
    }

    template <class Control>
    void Add(QWidget* parent, const QString& name)
    {
        Control* control = nullptr;
        // LLed needs a shape argument; if constexpr drops the other branch when Control is LLed,
        // so new Control(parent) is never compiled for it.
        if constexpr (std::is_same_v<Control, LLed>)
            control = new LLed(LLed::Shape::Round, parent);
        else
            control = new Control(parent);
        control->setObjectName(name);
    }
    int Meter(const QString& name, QObject* root = nullptr) const
    {
        // A null root means the main window itself.
        return (root ? root : main.get())->findChild<LProgressBar*>(name)->GetPosition();
    }
    bool Led(QObject* root, const QString& name) const { return root->findChild<LLed*>(name)->GetActive(); }
    QString Text(QObject* root, const QString& name) const { return root->findChild<LLabel*>(name)->text(); }

    // Fills a reply of full size with one level byte, then clears bytes 17 to 20, which the tests
    // below use as bit fields and mixer data rather than as levels.
    static std::vector<std::uint8_t> Reply(std::uint8_t level)
    {
        std::vector<std::uint8_t> bytes(LevelReply::Size, level);
        std::fill(bytes.begin() + 17, bytes.begin() + 21, 0);
        return bytes;
    }
    // Sets only the compressor ratio of the channel; the second field is left at 0.
    void SetRatio(int channel, std::uint32_t ratio) { main->UnitControl().SetCompressor(channel, {ratio, 0}); }
};

TEST_F(Levels, EveryLevelLightsItsMeterByItsScale)
{
    struct Case {
        std::uint8_t level;
        int input;
        int output;
    };
    // The level bytes are signed dB values, as the notes in PlacedMeters mark them: 0x80 gives 0
    // on both sides and 0x7F reads as full (9 on inputs, 8 on outputs), like 0xFD (-3 dB); 0xFC
    // (-4 dB) stops one short, and 0xCF gives 3 and 2.
    const Case cases[] = {{0x80, 0, 0}, {0x7F, 9, 8}, {0xFC, 8, 7}, {0xFD, 9, 8}, {0xCF, 3, 2}};
    for (const Case& c : cases) {
        main->ShowLevels(Reply(c.level));
        // Every level byte is equal here, so every input meter and every output meter must agree,
        // whichever channel each one shows.
        for (const char* name : {"pbLevelBackupInB", "pbLevelGateInB", "pbLevelInA", "pbLevelGateIn", "pbLevelEff"})
            EXPECT_EQ(Meter(name), c.input) << name << ' ' << int(c.level);
        for (const char* name : {"pbLevelBackupOut1", "pbLevelCompOut1", "pbLevelCompOut"})
            EXPECT_EQ(Meter(name), c.output) << name << ' ' << int(c.level);
    }
}

TEST_F(Levels, TheSharedAndDetailMetersFollowTheirChannel)
{
    // Byte k holds the level of channel k, with inputs from 0 and outputs from 8: input A is full,
    // input B gets 3 segments, output 2 is full and output 1 stays at 0x80.
    std::vector<std::uint8_t> bytes = Reply(0x80);
    bytes[0] = 0x7F;
    bytes[1] = 0xCF;
    bytes[9] = 0x7F;
    main->ShowLevels(bytes);
    EXPECT_EQ(Meter("pbLevelInA"), 9) << "input A is on the shared page";
    EXPECT_EQ(Meter("pbLevelGateIn"), 9);
    // This gate meter follows input B itself, while the shared meters follow input A.
    EXPECT_EQ(Meter("pbLevelGateInB"), 3);
    EXPECT_EQ(Meter("pbLevelCompOut"), 0) << "output 1 is on the compressor page, not output 2";
}

TEST_F(Levels, ALimiterLampLightsOnlyWithItsBitAndARatioOtherThanZero)
{
    struct Case {
        std::uint8_t bits;
        std::uint32_t ratio;
        int lamp;
    };
    // Bit 0 of byte 17 belongs to output 1 and bit 1 to output 2: the lamp lights only when output
    // 1's bit is set and its ratio is nonzero, so bit 1 or a ratio with no bit both leave it dark.
    const Case cases[] = {{0x01, 0, 0}, {0x01, 4, 1}, {0x02, 4, 0}, {0x00, 15, 0}};
    for (const Case& c : cases) {
        // Channel 8 is output 1.
        SetRatio(8, c.ratio);
        std::vector<std::uint8_t> bytes = Reply(0);
        bytes[17] = c.bits;
        main->ShowLevels(bytes);
        for (const char* name : {"pbLimitBackupOut1", "pbLimitCompOut1", "pbLimitCompOut"})
            EXPECT_EQ(Meter(name), c.lamp) << name << ' ' << int(c.bits) << ' ' << c.ratio;
        // Output 2's ratio is never set here, so its lamp stays dark even in the case that sets
        // its bit.
        EXPECT_EQ(Meter("pbLimitBackupOut2"), 0);
    }
}

TEST_F(Levels, TheBusLimiterLedsFollowTheModelsBusRatio)
{
    const auto& dialogs = main->Dialogs();
    std::vector<std::uint8_t> bytes = Reply(0);
    // Bit 0 of byte 20 alone lights nothing; once the effect bus (channel 18) has a ratio, the
    // window's LED and the compressor dialog's LED both light, and clearing the bit puts the
    // dialog's LED out again.
    bytes[20] = 0x01;
    main->ShowLevels(bytes);
    EXPECT_FALSE(Led(main.get(), "ilrCompLedEff"));
    SetRatio(18, 2);
    main->ShowLevels(bytes);
    EXPECT_TRUE(Led(main.get(), "ilrCompLedEff"));
    EXPECT_TRUE(Led(dialogs.fmComp.get(), "ilrCompLed"));
    bytes[20] = 0x00;
    main->ShowLevels(bytes);
    EXPECT_FALSE(Led(dialogs.fmComp.get(), "ilrCompLed"));
}

TEST_F(Levels, MixerAndCameraLedsAndTexts)
{
    const auto& dialogs = main->Dialogs();
    // The slope and the enable masks, with all eight bits set, are set before the reply; the LED
    // states, the gain text and the camera position expected below are read from bytes 18 to 20.
    main->UnitControl().SetAutoMixSlope(3);
    dialogs.fmAutoMix->SetEnableMask(0xFF);
    dialogs.fmCamera->SetEnableMask(0xFF);
    std::vector<std::uint8_t> bytes = Reply(0);
    bytes[18] = 0x02;
    bytes[19] = 0x01;
    bytes[20] = 0x3E;
    main->ShowLevels(bytes);
    EXPECT_TRUE(Led(dialogs.fmAutoMix.get(), "iledInA"));
    EXPECT_FALSE(Led(dialogs.fmAutoMix.get(), "iledInB"));
    EXPECT_FALSE(Led(dialogs.fmCamera.get(), "iledInA"));
    EXPECT_EQ(Text(dialogs.fmAutoMix.get(), "lbAutoMixGain"), "-18.1dB");
    EXPECT_EQ(Text(dialogs.fmCamera.get(), "lbCameraPos"), "In3");
}

TEST_F(Levels, TheEchoCancellerMetersCarryTheirOffsets)
{
    QObject* aec = main->Dialogs().fmAec.get();
    std::vector<std::uint8_t> bytes = Reply(0);
    bytes[21] = 0xF8; // -8: the input meter reads it as -14
    bytes[23] = 0xF6; // -10: the line output meter reads it as -4
    main->ShowLevels(bytes);
    EXPECT_EQ(Text(aec, "lbMic0Level"), "  -8 dB");
    EXPECT_EQ(aec->findChild<LProgressBar*>("pbAecLevelInput")->toolTip(), "  -8 dB");
    // The positions 7 and 8 follow from the offset readings -14 and -4 noted beside the bytes.
    EXPECT_EQ(Meter("pbAecLevelInput", aec), 7);
    EXPECT_EQ(Meter("pbAecLevelVcsOut", aec), 8);
}

TEST_F(Levels, AShortReplyChangesNothingAndClearingDarkensEverything)
{
    main->ShowLevels(Reply(0x7F));
    std::vector<std::uint8_t> bytes = Reply(0x80);
    // A reply one byte short is dropped whole, so the meter keeps the 9 from the reply before; a
    // 23-byte gate reply likewise leaves the gate meter at 9.
    bytes.pop_back();
    main->ShowLevels(bytes);
    EXPECT_EQ(Meter("pbLevelEff"), 9);
    main->ShowGateLevels(std::vector<std::uint8_t>(23, 0));
    EXPECT_EQ(Meter("pbLevelGateInB"), 9);
    main->ShowAecReadValue(std::vector<std::uint8_t>{1});

    main->ShowLevels(Reply(0x7F));
    // Clearing zeroes the window's meters and the echo-canceller dialog's meter as well.
    main->ClearLevelMeters();
    for (const char* name : {"pbLevelBackupInB", "pbLevelGateInB", "pbLevelInA", "pbLevelGateIn", "pbLevelEff",
                             "pbLevelBackupOut1", "pbLevelCompOut1", "pbLevelCompOut"})
        EXPECT_EQ(Meter(name), 0) << name;
    EXPECT_EQ(Meter("pbAecLevelVcsOut", main->Dialogs().fmAec.get()), 0);
}

TEST_F(Levels, GateLevelsReachTheGateMeters)
{
    // A gate reply has 24 bytes; input A's value is in bytes 0 and 1 and input B's in bytes 3 and
    // 4, and the pair noted as 1.0 fills a meter. Zeroing input A's pair drops its meter to 0.
    std::vector<std::uint8_t> bytes(24, 0);
    bytes[3] = 0x80; // input B: 1.0
    bytes[4] = 0x3F;
    bytes[0] = 0x80; // input A: 1.0
    bytes[1] = 0x3F;
    main->ShowGateLevels(bytes);
    EXPECT_EQ(Meter("pbLevelGateInB"), 9);
    EXPECT_EQ(Meter("pbLevelGateIn"), 9);
    bytes[0] = bytes[1] = 0;
    main->ShowGateLevels(bytes);
    EXPECT_EQ(Meter("pbLevelGateIn"), 0);
}

// The meters the channel pages place, lit through the window by a level reply.
class PlacedMeters : public EditorFixture {
protected:
    LProgressBar& Bar(const char* name) const { return *main->FindComponentAs<LProgressBar>(name); }
    // Counts the segments whose colour is one of the bar's three lit colours.
    int LitSegments(const char* name) const
    {
        const LProgressBar& bar = Bar(name);
        const MeterColors& colors = bar.Colors();
        int lit = 0;
        for (int k = 0; k < bar.SegmentCount(); ++k) {
            const TColor color = bar.SegmentColor(k);
            lit += color == colors.litFirst || color == colors.litSecond || color == colors.litThird ? 1 : 0;
        }
        return lit;
    }
    void Choose(const char* pageButton) { main->FindComponentAs<LBitmapButton>(pageButton)->Click(); }
};

TEST_F(PlacedMeters, AnInputLevelLightsItsShareOfTheNineSegments)
{
    // With page C chosen, pbLevelInA shows input C, whose level is byte 2 of the reply.
    Choose("rzbMenuInC");
    ASSERT_EQ(Bar("pbLevelInA").SegmentCount(), 9);
    const struct {
        std::uint8_t level;
        int lit;
    } cases[] = {{0xFC /* -4 dB */, 8}, {0xFD, 9}, {0xBA /* -70 dB */, 0}, {0xD8 /* -40 dB */, 3}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(LevelReply::Size, 0x80);
        bytes[2] = c.level;
        main->ShowLevels(bytes);
        EXPECT_EQ(LitSegments("pbLevelInA"), c.lit) << int(c.level);
    }
    EXPECT_EQ(Bar("pbLevelInA").SegmentColor(0), clMaroon) << "the red top segment is the ninth";
}

TEST_F(PlacedMeters, AnOutputLevelAndItsLimiterBitLightTheOutputPage)
{
    Choose("rzbMenuOut2");
    // Channel 9 is output 2, which the Out2 page shows; its ratio of 4 together with bit 1 of byte
    // 17 lights the one-segment limiter.
    main->UnitControl().SetCompressor(9, {4, 0});
    std::vector<std::uint8_t> bytes(LevelReply::Size, 0x80);
    // Bytes 17 to 20 are cleared as in Reply, so only the bit set below counts.
    std::fill(bytes.begin() + 17, bytes.begin() + 21, 0);
    bytes[9] = 0xFD; // -3 dB: every one of the eight output segments
    bytes[17] = 0x02;
    main->ShowLevels(bytes);
    EXPECT_EQ(Bar("pbLevelOut1").SegmentCount(), 8);
    EXPECT_EQ(LitSegments("pbLevelOut1"), 8);
    ASSERT_EQ(Bar("pbLimitOut1").SegmentCount(), 1);
    EXPECT_EQ(Bar("pbLimitOut1").SegmentColor(0), TColor{0x46A3FF});
    bytes[17] = 0;
    bytes[9] = 0xE2; // -30 dB: two segments
    main->ShowLevels(bytes);
    // With the bit cleared, the limiter segment turns back from the lit colour to the dark one.
    EXPECT_EQ(Bar("pbLimitOut1").SegmentColor(0), TColor{0x004E9B});
    EXPECT_EQ(LitSegments("pbLevelOut1"), 2);
}

} // namespace
