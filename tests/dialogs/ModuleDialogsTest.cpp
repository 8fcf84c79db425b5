/*
 * Tests the effect, bus compressor, automixer, camera and echo canceller dialogs through the fake
 * host. Preloading or loading values only updates controls. After that, a fader, button or list
 * change either records a call on a host setter carrying its whole parameter record, or sends a
 * command whose payload the tests read back byte by byte. The second path is used by echo, reverb
 * and register access. Forget clears both logs between cases.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "dialogs/FRvb.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LLed.h"
#include "platform/LSlider.h"
#include "platform/LXYPlot.h"
#include "protocol/CommandCode.h"

#include "support/WidgetEvents.h"

#include <QTest>

#include "support/FormControl.h"

#include <gtest/gtest.h>

namespace {

using Call = FakeEditorHost::ModuleCall;
using Calls = std::vector<Call>;

class ModuleDialog : public ::testing::Test {
protected:
    template <typename T>
    T& Control(LForm& form, const QString& name)
    {
        return FormControl<T>(form, name);
    }
    // The cases derive a readout's name by turning the fader's is prefix into cvd.
    QString ReadOut(LForm& form, const QString& name) { return Control<LEdit>(form, name).text(); }
    void Move(LForm& form, const QString& fader, int position) { Control<LSlider>(form, fader).SetPosition(position); }
    std::vector<BSTM> Payloads() const
    {
        std::vector<BSTM> payloads;
        // Payloads come in send order, parallel to SentCodes.
        for (const RecordingHost::Sent& s : host.sent)
            payloads.push_back(s.command.GetPayload());
        return payloads;
    }
    void Forget()
    {
        host.sent.clear();
        host.moduleCalls.clear();
    }

    FakeEditorHost host;
};

// pre-delay 10, delay 200 | repeat 30, gain 50
constexpr TwoWords Echo {10 | 200 << 16, 30 | 50 << 16};
// pre-delay 20, reflect 60 | time 31, gain 70
constexpr TwoWords Reverb {20 | 60 << 16, 31 | 70 << 16};

TEST_F(ModuleDialog, ShowsOnlyTheCloseBoxAndEscapeClosesIt)
{
    TfmRvb dialog(host);
    dialog.show();
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.windowTitle(), "Effect Setting");
    EXPECT_EQ(Control<LLabel>(dialog, "lbEchoPreDelay").text(), "PreDelay");
    KeyPress(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(ModuleDialog, EchoPreloadSendsNothingAndOneFaderSendsTheWholeRecord)
{
    TfmRvb dialog(host);
    // Preload fills both records and the effect volume without a call or command, and IsLoading is
    // false once it returns.
    dialog.Preload(Echo, Reverb, 80);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.moduleCalls.empty());
    EXPECT_FALSE(dialog.IsLoading());
    // Echo's second word holds repeat in the low half and gain in the high half, so 30 | 50 << 16
    // reads repeat 30 and gain 50.
    EXPECT_EQ(ReadOut(dialog, "cvdEchoGain"), " 50");
    EXPECT_EQ(ReadOut(dialog, "cvdEchoRepeat"), "  30");
    EXPECT_EQ(ReadOut(dialog, "cvdEchoDelay"), " 200ms");
    EXPECT_EQ(ReadOut(dialog, "cvdEchoPreDelay"), "  10ms");
    EXPECT_EQ(ReadOut(dialog, "cvdRvbTime"), "102ms");
    EXPECT_EQ(ReadOut(dialog, "cvdRvbReflect"), "60");
    EXPECT_EQ(ReadOut(dialog, "cvdEffectVol"), "80");

    Move(dialog, "isEchoRepeat", 40);
    // One fader sends the whole echo record, both words, with only the repeat half changed from 30
    // to 40.
    EXPECT_EQ(host.moduleCalls, (Calls {{"StoreEchoParams", {10 | 200 << 16, 40 | 50 << 16}}}));
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].command.GetCode(), CommandCode::CM_MCS_ECHO);
    EXPECT_FALSE(host.sent[0].force);
    // Each 16-bit field goes low byte first, so 200 becomes 200, 0 and the record takes eight
    // bytes.
    EXPECT_EQ(Payloads()[0], (BSTM {10, 0, 200, 0, 40, 0, 50, 0}));

    Forget();
    Move(dialog, "isRvbTime", 199);
    // Reverb time position 31 reads 102ms and position 199 reads 4.00s.
    EXPECT_EQ(ReadOut(dialog, "cvdRvbTime"), "4.00s");
    EXPECT_EQ(host.moduleCalls, (Calls {{"StoreReverbParams", {20 | 60 << 16, 199 | 70 << 16}}}));
    EXPECT_EQ(host.SentCodes(), (std::vector<std::uint8_t> {CommandCode::CM_MCS_RVB}));
    EXPECT_EQ(Payloads()[0], (BSTM {20, 0, 60, 0, 199, 0, 70, 0}));
}

TEST_F(ModuleDialog, EffectVolumeGoesToTheMainWindowWhichHoldsItBackWhileRefreshing)
{
    TfmRvb dialog(host);
    host.refreshing = true;
    // The dialog sends nothing itself; it hands the volume to the host even while refreshing, and
    // its readout follows the fader anyway.
    Move(dialog, "isEffectVol", 55);
    EXPECT_EQ(ReadOut(dialog, "cvdEffectVol"), "55");
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetEffectVolume", {55}}}));
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(ModuleDialog, CompressorFadersGoThroughTheBusCompressorSetter)
{
    TfmComp dialog(host);
    struct Case {
        const char* fader;
        int position;
        const char* readOut;
        int which;
    };
    // Threshold positions count half dB, so -180 reads -90.0dB and 40 reads +20.0dB. Attack and
    // release read one above their position, and ratio 15 reads Limit. Each value goes to block 18
    // with its index: 0 threshold, 1 attack, 2 release, 3 ratio.
    const Case cases[]
        = {{"isThreshold", -180, " -90.0dB", 0}, {"isThreshold", 0, "  +0.0dB", 0}, {"isThreshold", 40, " +20.0dB", 0},
           {"isAttack", 199, "200ms", 1},        {"isRelease", 998, "999ms", 2},    {"isRatio", 15, "Limit", 3}};
    for (const Case& c : cases) {
        Forget();
        Move(dialog, c.fader, c.position);
        EXPECT_EQ(ReadOut(dialog, QString::fromLatin1(c.fader).replace("is", "cvd")), c.readOut) << c.fader;
        EXPECT_EQ(host.moduleCalls, (Calls {{"SetCompParam", {18, c.which, c.position}}})) << c.fader;
        EXPECT_TRUE(host.sent.empty());
    }
    // The limiter draws the flat line from the threshold on.
    XYPlotChannel& curve = *Control<LXYPlot>(dialog, "ipComp").Channel(0);
    // After the loop the ratio is Limit and the threshold still +20 dB, so both points sit at 20,
    // 20.
    EXPECT_EQ(curve.Point(0), QPointF(20, 20));
    EXPECT_EQ(curve.Point(1), QPointF(20, 20));
}

TEST_F(ModuleDialog, CompressorPreloadRedrawsWithoutSendingAndPutsTheLedOut)
{
    TfmComp dialog(host);
    EXPECT_EQ(ReadOut(dialog, "cvdThreshold"), " +20.0dB");
    EXPECT_EQ(ReadOut(dialog, "cvdRatio"), "1:3.0");
    Control<LLed>(dialog, "ilrCompLed").SetActive(true);
    // Ratio 1:4.0, attack 10, release 300, threshold -20 dB.
    dialog.Preload({9 | 9 << 16, 299 | (-40 + 180) << 16});
    // The first word carries attack low and ratio high. The second carries release low and the
    // threshold high, stored as position plus 180: 140 gives position -40, read as -20.0dB.
    EXPECT_TRUE(host.moduleCalls.empty());
    // Preload puts the LED out even though it was lit just before.
    EXPECT_FALSE(Control<LLed>(dialog, "ilrCompLed").GetActive());
    EXPECT_EQ(ReadOut(dialog, "cvdThreshold"), " -20.0dB");
    EXPECT_EQ(ReadOut(dialog, "cvdAttack"), " 10ms");
    EXPECT_EQ(ReadOut(dialog, "cvdRelease"), "300ms");
    EXPECT_EQ(ReadOut(dialog, "cvdRatio"), "1:4.0");
    XYPlotChannel& curve = *Control<LXYPlot>(dialog, "ipComp").Channel(0);
    EXPECT_EQ(curve.Point(0), QPointF(20, -10));
    EXPECT_EQ(curve.Point(1), QPointF(-20, -20));
}

// Attack 9, release 99, threshold -80 half-dB steps, inputs A and C, switched off.
constexpr TwoWordsAndHalf MixBlock {9 | 99 << 16, 100 | 0b101 << 16, 0};

TEST_F(ModuleDialog, MixerSelectorSendsTheBlockWithItsStoredOnOffWord)
{
    TfmAutoMix dialog(host);
    // MixBlock's threshold 100 reads (100 - 180) / 2 = -40.0dB. Enable mask 0b1111 leaves inputs A
    // to D selectable and E onward disabled.
    dialog.Preload(MixBlock, 0b1111);
    dialog.show();
    EXPECT_TRUE(host.moduleCalls.empty());
    EXPECT_EQ(ReadOut(dialog, "cvdThreshold"), " -40.0dB");
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbAMatrix").GetDown());
    EXPECT_FALSE(Control<LBitmapButton>(dialog, "rzbBMatrix").GetDown());
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbDMatrix").isEnabled());
    EXPECT_FALSE(Control<LBitmapButton>(dialog, "rzbEMatrix").isEnabled());

    MouseClick(Control<LBitmapButton>(dialog, "rzbBMatrix"));
    // Selecting B adds bit 1 to the input byte (0b101 to 0b111), and the stored on/off word 0 goes
    // along.
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetMixGateParam", {18, 9 | 99 << 16, 100 | 0b111 << 16, 0}}}));
    Forget();
    MouseClick(Control<LBitmapButton>(dialog, "rzbAMatrix"));
    // Deselecting A clears bit 0, leaving 0b110.
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetMixGateParam", {18, 9 | 99 << 16, 100 | 0b110 << 16, 0}}}));

    struct Case {
        const char* fader;
        int position;
        const char* readOut;
        std::int64_t first;
        std::int64_t second;
    };
    // Each case builds on the one before. Threshold -100 stores 80, then 0 stores 180. Attack 4999
    // reads 5000ms. Release 0 reads 1ms and leaves the first word as attack alone.
    const Case cases[] = {{"isThreshold", -100, " -50.0dB", 9 | 99 << 16, 80 | 0b110 << 16},
                          {"isThreshold", 0, "  +0.0dB", 9 | 99 << 16, 180 | 0b110 << 16},
                          {"isAttack", 4999, "5000ms", 4999 | 99 << 16, 180 | 0b110 << 16},
                          {"isRelease", 0, "  1ms", 4999, 180 | 0b110 << 16}};
    for (const Case& c : cases) {
        Forget();
        Move(dialog, c.fader, c.position);
        EXPECT_EQ(ReadOut(dialog, QString::fromLatin1(c.fader).replace("is", "cvd")), c.readOut) << c.fader;
        EXPECT_EQ(host.moduleCalls, (Calls {{"SetMixGateParam", {18, c.first, c.second, 0}}})) << c.fader;
    }
}

TEST_F(ModuleDialog, InputLedsLightOnlyForActiveInputsThatFeedTheBus)
{
    TfmAutoMix dialog(host);
    struct Case {
        std::uint32_t enabled;
        bool active;
        bool lit;
    };
    // An LED lights only when its input's enable bit is set and the input is active; input 2 is
    // bit 0b100.
    for (const Case& c :
         {Case {0, true, false}, Case {0b100, true, true}, Case {0b100, false, false}, Case {0b011, true, false}}) {
        dialog.SetEnableMask(c.enabled);
        dialog.SetInputLed(2, c.active);
        EXPECT_EQ(Control<LLed>(dialog, "iledInC").GetActive(), c.lit) << c.enabled << " " << c.active;
    }
    // These inputs lie outside the eight LEDs; the test only requires the calls to return.
    dialog.SetInputLed(8, true);
    dialog.SetInputLed(-1, true);
}

TEST_F(ModuleDialog, SlopeListSendsClicksAndKeysButNotTheWheel)
{
    TfmAutoMix dialog(host);
    dialog.show();
    auto& slope = Control<LComboBox>(dialog, "rzcAutoMixSlop");
    // A wheel turn over the list neither moves it nor calls the host.
    WheelTurn(slope, -120);
    EXPECT_EQ(slope.GetItemIndex(), 0);
    EXPECT_TRUE(host.moduleCalls.empty());
    slope.setFocus();
    // Each Down key moves one item and sends its index: 1, then 2, which reads -5dB.
    KeyPress(slope, Qt::Key_Down);
    KeyPress(slope, Qt::Key_Down);
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetAutoMixSlope", {1}}, {"SetAutoMixSlope", {2}}}));
    EXPECT_EQ(slope.currentText(), "-5dB");

    Forget();
    dialog.ShowSlope(3);
    EXPECT_EQ(slope.GetItemIndex(), 3);
    // Index 4 is out of range and leaves nothing selected; ShowSlope calls nothing on the host.
    dialog.ShowSlope(4);
    EXPECT_EQ(slope.GetItemIndex(), -1);
    EXPECT_TRUE(host.moduleCalls.empty());
}

TEST_F(ModuleDialog, CameraWritesBlockNineteenAndKeepsItsDefaultListHidden)
{
    TfmCamera dialog(host);
    // The third argument picks the camera default: 2 shows InB, and 9 selects nothing.
    dialog.Preload(MixBlock, 0xFF, 2);
    dialog.show();
    EXPECT_FALSE(Control<QWidget>(dialog, "rzgCameraDefault").isVisible());
    EXPECT_EQ(Control<LComboBox>(dialog, "rzcCameraDefault").currentText(), "InB");
    EXPECT_EQ(dialog.windowTitle(), "Camera Setting");
    MouseClick(Control<LBitmapButton>(dialog, "rzbHMatrix"));
    // The camera writes block 19; H adds bit 7 to MixBlock's 0b101.
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetMixGateParam", {19, 9 | 99 << 16, 100 | 0b10000101 << 16, 0}}}));
    dialog.Preload(MixBlock, 0xFF, 9);
    EXPECT_EQ(Control<LComboBox>(dialog, "rzcCameraDefault").GetItemIndex(), -1);
}

// Bytes 0..5: microphone 12, speaker 20, far end 5, AEC out 14, level, on.
WordAndHalf AecBytes(int level)
{
    // The level goes in the low byte of the half word, and the on flag in bit 8.
    return {12u | 20u << 8 | 5u << 16 | 14u << 24, static_cast<std::uint16_t>(level | 1 << 8)};
}

TEST_F(ModuleDialog, EchoCancellerStartsAtTheDefaultModelAndRefreshesWithoutSending)
{
    TfmAec dialog(host);
    EXPECT_EQ(dialog.size(), QSize(495, 272));
    EXPECT_EQ(ReadOut(dialog, "cvdAecGainInput"), "+0.0dB");
    EXPECT_EQ(ReadOut(dialog, "cvdAecGainVcsIn"), "+0.0dB");
    EXPECT_EQ(ReadOut(dialog, "cvdAecGainVcsOut"), "+ 0.0dB");
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbAecLevel0").GetDown());

    // Sliders load from the bytes. Input 12 gives -12 and output 20 gives -20. VCS in is byte
    // minus 2 (5 gives 3), and VCS out is 1 minus byte (14 gives -13).
    dialog.LoadParams(AecBytes(3));
    EXPECT_EQ(Control<LSlider>(dialog, "isAecGainInput").GetPosition(), -12);
    EXPECT_EQ(Control<LSlider>(dialog, "isAecGainOutput").GetPosition(), -20);
    EXPECT_EQ(Control<LSlider>(dialog, "isAecGainVcsIn").GetPosition(), 3);
    EXPECT_EQ(Control<LSlider>(dialog, "isAecGainVcsOut").GetPosition(), -13);
    // Output counts half dB, so -20 reads -10.0dB; VCS out counts 2 dB a step, so -13 reads
    // -20.0dB.
    EXPECT_EQ(ReadOut(dialog, "cvdAecGainOutput"), "-10.0dB");
    EXPECT_EQ(ReadOut(dialog, "cvdAecGainVcsOut"), "-20.0dB");
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbAecLevel3").GetDown());
    // A level beyond the buttons leaves them as they are.
    dialog.LoadParams(AecBytes(7));
    EXPECT_TRUE(Control<LBitmapButton>(dialog, "rzbAecLevel3").GetDown());
    EXPECT_TRUE(host.moduleCalls.empty());
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(ModuleDialog, EchoCancellerGainsAndLevelsGoThroughTheParameterSetter)
{
    TfmAec dialog(host);
    dialog.show();
    struct Case {
        const char* fader;
        int position;
        const char* readOut;
        int type;
        int value;
    };
    // Values invert the loading: VCS out sends 1 minus position (-13 sends 14), VCS in sends
    // position plus 2 (7 sends 9), and input sends the negated position (-60 sends 60). Types 0, 2
    // and 3 select the gain.
    const Case cases[] = {{"isAecGainVcsOut", -13, "-20.0dB", 3, 14}, {"isAecGainVcsOut", -4, "- 2.0dB", 3, 5},
                          {"isAecGainVcsOut", 1, "+ 8.0dB", 3, 0},    {"isAecGainVcsIn", -2, "-2.0dB", 2, 0},
                          {"isAecGainVcsIn", 7, "+14.0dB", 2, 9},     {"isAecGainInput", -60, "-60.0dB", 0, 60}};
    for (const Case& c : cases) {
        Forget();
        Move(dialog, c.fader, c.position);
        EXPECT_EQ(ReadOut(dialog, QString::fromLatin1(c.fader).replace("is", "cvd")), c.readOut) << c.fader;
        EXPECT_EQ(host.moduleCalls, (Calls {{"SetAecParam", {c.type, c.value}}})) << c.fader;
    }
    Forget();
    MouseClick(Control<LBitmapButton>(dialog, "rzbAecLevel2"));
    // Level buttons send type 4 with their number and release the button pressed before.
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetAecParam", {4, 2}}}));
    EXPECT_FALSE(Control<LBitmapButton>(dialog, "rzbAecLevel0").GetDown());

    Forget();
    auto& bypass = Control<LBitmapButton>(dialog, "rzbAecBypass");
    bypass.Click();
    EXPECT_EQ(bypass.GetCaption(), "On");
    bypass.Click();
    EXPECT_EQ(bypass.GetCaption(), "Off");
    // Bypass toggles its caption between On and Off and sends type 6 with 1, then 0.
    EXPECT_EQ(host.moduleCalls, (Calls {{"SetAecParam", {6, 1}}, {"SetAecParam", {6, 0}}}));
}

TEST_F(ModuleDialog, RegisterEntriesSendOnlyWholeHexNumbers)
{
    TfmAec dialog(host);
    dialog.show();
    auto& address = Control<LEdit>(dialog, "edAddress");
    auto& data = Control<LEdit>(dialog, "edData");
    // With the default entries, write sends address 0x2300 low byte first plus two data bytes, and
    // read sends the address alone.
    dialog.bnWriteClick();
    dialog.bnReadClick();
    address.clear();
    // The entry upper-cases hex letters and rejects g, so 2a0g0 becomes 2A00, sent as 0x00, 0x2A.
    QTest::keyClicks(&address, "2a0g0");
    EXPECT_EQ(address.text(), "2A00");
    dialog.bnWriteClick();
    EXPECT_EQ(host.SentCodes(),
              (std::vector<std::uint8_t> {CommandCode::CM_MCS_DSP_REG_WRITE, CommandCode::CM_MCS_DSP_REG_READ,
                                          CommandCode::CM_MCS_DSP_REG_WRITE}));
    EXPECT_EQ(Payloads(), (std::vector<BSTM> {{0x00, 0x23, 0x10, 0x00}, {0x00, 0x23}, {0x00, 0x2A, 0x10, 0x00}}));

    Forget();
    // A two-digit address blocks both write and read and puts focus on the address entry.
    address.setText("23");
    dialog.bnWriteClick();
    dialog.bnReadClick();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(dialog.focusWidget(), &address);
    address.setText("2300");
    // A three-digit data entry blocks the write and takes focus, so only four-digit numbers go
    // out.
    data.setText("001");
    dialog.bnWriteClick();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(dialog.focusWidget(), &data);

    Control<LEdit>(dialog, "edCsAddress").setText("7F");
    Control<LEdit>(dialog, "edCsData").setText("A5");
    dialog.bnCsWriteClick();
    dialog.bnCsReadClick();
    // Codec access uses one code for both directions: first byte 0 writes address and data, first
    // byte 1 reads the address only.
    EXPECT_EQ(Payloads(), (std::vector<BSTM> {{0, 0x7F, 0xA5}, {1, 0x7F}}));
    EXPECT_EQ(host.SentCodes(),
              (std::vector<std::uint8_t> {CommandCode::CM_MCS_CODEC_REG, CommandCode::CM_MCS_CODEC_REG}));

    dialog.ShowDspRegister(0x0A1F);
    dialog.ShowCodecRegister(0x05);
    // DSP values show as four lowercase hex digits, codec values as two.
    EXPECT_EQ(Control<LLabel>(dialog, "lbReadData").text(), "0a1f");
    EXPECT_EQ(Control<LLabel>(dialog, "lbCsReadData").text(), "05");
}

TEST_F(ModuleDialog, NoTestPanelControlIsInTheFocusChain)
{
    TfmAec dialog(host);
    dialog.show();
    QStringList reachable;
    // Walks the focus chain from the dialog around back to itself, keeping the enabled widgets
    // that Tab can reach.
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            reachable << widget->objectName();
    EXPECT_FALSE(reachable.isEmpty());
    for (const char* panel : {"gbAecTest", "gbCs4272Test"})
        for (QWidget* control : Control<QWidget>(dialog, panel).findChildren<QWidget*>())
            EXPECT_FALSE(reachable.contains(control->objectName())) << control->objectName().toStdString();
    // Its panels lie beyond the window's right edge.
    EXPECT_EQ(Control<QWidget>(dialog, "gbAecTest").x(), 511);
    EXPECT_EQ(Control<QWidget>(dialog, "gbCs4272Test").x(), 711);
}

} // namespace
