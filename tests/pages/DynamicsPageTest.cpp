/*
 * Drives the compressor and gate pages of the editor: faders, typed entries, linked channels,
 * channel selection by pressing a strip, language switches and layout growth. Each edit is
 * expected to send the whole record of its channel as one command. CompPayload and GatePayload
 * build those records: the channel byte followed by 16-bit little-endian fields, with the
 * threshold position raised by 180 so that it fits in an unsigned word. Masks writes link groups
 * under the refreshing flag, so the setup sends nothing.
 */
#include "pages/EditedPage.h"

#include "controls/LProgressBar.h"
#include "controls/TransferCurve.h"
#include "mainwindow/MainWindowLayout.h"
#include "pages/ChannelNames.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "platform/LXYPlot.h"
#include "protocol/LUnitControl.h"
#include "protocol/LevelReply.h"

#include <QAction>
#include <QTest>

namespace {

namespace Code = CommandCode;

constexpr int InputA = 0;
constexpr int InputC = 2;
constexpr int InputE = 4;
constexpr int Output1 = 8;
constexpr int Output3 = 10;
constexpr int Output5 = 12;
constexpr int Output6 = 13;

// The low byte comes first: 300 becomes {0x2C, 0x01}.
void AppendWord(BSTM& bytes, int value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The frames as the processor reads them: every field a 16-bit word after the channel byte.
BSTM CompPayload(int channel, int ratio, int attack, int release, int thresholdPosition)
{
    BSTM bytes{static_cast<std::uint8_t>(channel)};
    // Threshold positions run from -180 to 40, so the +180 offset gives 0 to 220. Position -80
    // becomes 100.
    for (int field : {ratio, attack, release, thresholdPosition + 180})
        AppendWord(bytes, field);
    return bytes;
}

BSTM GatePayload(int input, int attack, int release, int thresholdPosition)
{
    BSTM bytes{static_cast<std::uint8_t>(input)};
    for (int field : {attack, release, thresholdPosition + 180})
        AppendWord(bytes, field);
    return bytes;
}

class DynamicsPages : public EditedPage {
protected:
    LSlider& Slider(const char* family, const char* value, int channel) const
    {
        // Names follow the pattern "is" + family + value + channel suffix, for example
        // "isCompThresholdOut5".
        return Get<LSlider>(QStringLiteral("is%1%2").arg(family, value) + ChannelSuffix(channel));
    }
    LEdit& Box(const char* family, const char* value, int channel) const
    {
        return Get<LEdit>(QStringLiteral("cvd%1%2").arg(family, value) + ChannelSuffix(channel));
    }
    QString Caption(const QString& name) const { return Get<LLabel>(name).GetCaption(); }
    std::vector<QPointF> Curve(const char* plot) const
    {
        XYPlotChannel* curve = Get<LXYPlot>(plot).Channel(0);
        std::vector<QPointF> points;
        for (int i = 0; i < curve->Count(); ++i)
            points.push_back(curve->Point(i));
        return points;
    }
    static std::vector<QPointF> Points(const TransferPoints& transfer)
    {
        std::vector<QPointF> points;
        for (const TransferPoint& point : transfer.curve)
            points.emplace_back(point.input, point.output);
        return points;
    }
    void TypeInto(LEdit& box, const char* text)
    {
        // The box gets focus before the text is set, and Return then enters it as a user would.
        box.setFocus();
        box.setText(QString::fromLatin1(text));
        QTest::keyClick(&box, Qt::Key_Return);
    }
    void Masks(const std::vector<std::pair<int, int>>& masks)
    {
        main->SetRefreshing(true);
        for (const auto& [channel, mask] : masks)
            main->UnitControl().SetLinkGroup(channel, static_cast<std::uint16_t>(mask));
        main->SetRefreshing(false);
    }
};

TEST_F(DynamicsPages, SliderAndTypedEditsSendTheWholeRecordOfTheEditedChannel)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::uint8_t code;
        BSTM payload;
    };
    // The cases run in order and share state. The ratio case expects the threshold -80 set by the
    // case before it. Untouched fields carry the page's starting values: ratio 0, attack 49,
    // release 199, threshold 40 for compressors, and attack 0, release 2999 for gates.
    const Case cases[] = {
        {"compressor threshold fader", [&] { Slider("Comp", "Threshold", Output5).SetPosition(-80); }, Code::CM_MCS_COMP,
         CompPayload(Output5, 0, 49, 199, -80)},
        {"ratio fader on the same record", [&] { Slider("Comp", "Ratio", Output5).SetPosition(9); }, Code::CM_MCS_COMP,
         CompPayload(Output5, 9, 49, 199, -80)},
        {"typed ratio", [&] { TypeInto(Box("Comp", "Ratio", Output3), "1:3"); }, Code::CM_MCS_COMP,
         CompPayload(Output3, 7, 49, 199, 40)},
        {"typed attack", [&] { TypeInto(Box("Comp", "Attack", Output1), "12.9ms"); }, Code::CM_MCS_COMP,
         CompPayload(Output1, 0, 11, 199, 40)},
        {"typed release past its end", [&] { TypeInto(Box("Comp", "Release", Output1), "5000"); }, Code::CM_MCS_COMP,
         CompPayload(Output1, 0, 11, 2999, 40)},
        {"typed threshold", [&] { TypeInto(Box("Comp", "Threshold", Output6), "-10.7dB"); }, Code::CM_MCS_COMP,
         CompPayload(Output6, 0, 49, 199, -21)},
        {"gate threshold fader", [&] { Slider("Gate", "Threshold", InputC).SetPosition(-40); }, Code::CM_MCS_GATE,
         GatePayload(InputC, 0, 2999, -40)},
        {"gate attack fader", [&] { Slider("Gate", "Attack", InputC).SetPosition(20); }, Code::CM_MCS_GATE,
         GatePayload(InputC, 20, 2999, -40)},
        {"typed gate release", [&] { TypeInto(Box("Gate", "Release", InputE), "100"); }, Code::CM_MCS_GATE,
         GatePayload(InputE, 0, 99, -180)},
        {"typed gate threshold below the range", [&] { TypeInto(Box("Gate", "Threshold", InputE), "-91"); },
         Code::CM_MCS_GATE, GatePayload(InputE, 0, 99, -180)},
    };
    // The last case types the value the fader already has: refused, nothing sent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t mark = Mark();
        c.edit();
        const std::vector<Sent> sent = SentSince(mark);
        // The last case is recognised by its address. "-91" is cut to -180, which the gate already
        // holds.
        if (&c == &cases[std::size(cases) - 1]) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Box("Gate", "Threshold", InputE).text(), "-90.0dB");
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, c.code);
        EXPECT_EQ(sent[0].payload, c.payload);
    }
    EXPECT_EQ(Box("Comp", "Ratio", Output3).text(), "1:3.0");
    EXPECT_EQ(Box("Comp", "Attack", Output1).text(), "12ms");
    EXPECT_EQ(Box("Comp", "Release", Output1).text(), "3000ms");
    EXPECT_EQ(Box("Comp", "Threshold", Output6).text(), "-10.5dB");
}

TEST_F(DynamicsPages, ALinkedOutputSendsOneCommandAndMovesEveryMember)
{
    // The test expects mask 0b110000 on Output5 to join outputs 5 and 6, while Output6 gets 0.
    Masks({{Output5, 0b110000}, {Output6, 0}});
    const std::size_t mark = Mark();
    Slider("Comp", "Threshold", Output6).SetPosition(-80);
    const std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, CompPayload(Output6, 0, 49, 199, -80));
    for (int output : {Output5, Output6}) {
        SCOPED_TRACE(output);
        EXPECT_EQ(Slider("Comp", "Threshold", output).GetPosition(), -80);
        EXPECT_EQ(Box("Comp", "Threshold", output).text(), "-40.0dB");
        // The compressor threshold sits in the upper half of w1: -80 + 180 = 100.
        EXPECT_EQ(main->UnitControl().GetCompressor(output).w1 >> 16, 100u);
    }
    EXPECT_EQ(Slider("Comp", "Threshold", Output3).GetPosition(), 40);
    EXPECT_EQ(Caption("lbCompName"), "Out 6  Compressor") << "the curve shows the moved output";
    EXPECT_EQ(main->GetCompChannel(), Output6);

    // Here mask 0b101 on InputA joins inputs A and C.
    Masks({{InputA, 0b101}, {InputC, 0}});
    const std::size_t gateMark = Mark();
    Slider("Gate", "Release", InputC).SetPosition(500);
    ASSERT_EQ(SentSince(gateMark).size(), 1u);
    EXPECT_EQ(Slider("Gate", "Release", InputA).GetPosition(), 500);
    // Release position 500 shows as 501 ms, one more than the position.
    EXPECT_EQ(Box("Gate", "Release", InputA).text(), "501ms");
    EXPECT_FALSE(main->IsRefreshing());
}

TEST_F(DynamicsPages, EditsWhileRefreshingChangeNothing)
{
    main->SelectCompChannel(Output5);
    main->SelectGateChannel(InputE);
    const auto compCurve = Curve("ipComp");
    const auto gateCurve = Curve("ipGate");
    const TwoWords record = main->UnitControl().GetCompressor(Output5);
    const std::size_t mark = Mark();
    // While the flag is raised, fader moves neither send nor change the texts, the curves or the
    // stored record.
    main->SetRefreshing(true);
    Slider("Comp", "Threshold", Output5).SetPosition(-100);
    Slider("Comp", "Ratio", Output5).SetPosition(15);
    Slider("Gate", "Threshold", InputE).SetPosition(0);
    main->SetRefreshing(false);
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_EQ(Box("Comp", "Threshold", Output5).text(), "+20.0dB");
    EXPECT_EQ(Box("Comp", "Ratio", Output5).text(), "1:1.0");
    EXPECT_EQ(Box("Gate", "Threshold", InputE).text(), "-90.0dB");
    EXPECT_EQ(Curve("ipComp"), compCurve);
    EXPECT_EQ(Curve("ipGate"), gateCurve);
    EXPECT_EQ(main->UnitControl().GetCompressor(Output5).w0, record.w0);
    EXPECT_EQ(main->UnitControl().GetCompressor(Output5).w1, record.w1);
}

TEST_F(DynamicsPages, APressOnAnyControlOfAStripSelectsItsChannel)
{
    Get<LBitmapButton>("rzbMenuComp").Click();
    // The record holds ratio 9 and w1 = (100 << 16) | 199, that is threshold -80 and release 199.
    // The gate's 140 gives threshold 140 - 180 = -40. The curves below are built from these
    // values.
    main->UnitControl().SetCompressor(Output5, {9, (100u << 16) | 199});
    main->UnitControl().SetGate(InputE, {0, 140});
    main->RefreshFromUnit();
    // Every level starts at 0x80, and bytes 17 to 20 are zeroed. Output 5 (8 + 4) and input E are
    // set to 0x7F so that their bars can be told apart from the rest.
    std::vector<std::uint8_t> levels(LevelReply::Size, 0x80);
    std::fill(levels.begin() + 17, levels.begin() + 21, 0);
    levels[8 + 4] = 0x7F;
    levels[InputE] = 0x7F;
    const std::pair<const char*, const char*> presses[] = {
        {"isCompAttackOut5", "isGateReleaseInE"}, {"cvdCompRatioOut5", "cvdGateThresholdInE"},
        {"lbCompOut5", "lbGateInE"},
    };
    for (const auto& [comp, gate] : presses) {
        SCOPED_TRACE(comp);
        // Each round first selects Output1 and InputA, so each press has to change the selection.
        main->SelectCompChannel(Output1);
        main->SelectGateChannel(InputA);
        Get<LBitmapButton>("rzbMenuComp").Click();
        // The compressor strip is pressed with the right button and the gate strip with the left,
        // so either button selects.
        QTest::mousePress(&Get<QWidget>(comp), Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseRelease(&Get<QWidget>(comp), Qt::RightButton, {}, QPoint(4, 4));
        Get<LBitmapButton>("rzbMenuGate").Click();
        QTest::mousePress(&Get<QWidget>(gate), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseRelease(&Get<QWidget>(gate), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(Caption("lbCompName"), "Out 5  Compressor");
        EXPECT_EQ(Caption("lbHeadCompOut"), "Out 5");
        EXPECT_EQ(Curve("ipComp"), Points(CompressorTransfer(-80, 9)));
        EXPECT_EQ(Caption("lbGateName"), "In 5  Gate");
        EXPECT_EQ(Caption("lbHeadGateIn"), "In 5");
        EXPECT_EQ(Curve("ipGate"), Points(GateTransfer(-40)));
        main->ShowLevels(levels);
        EXPECT_EQ(Get<LProgressBar>("pbLevelCompOut").GetPosition(), 8) << "output 5's level";
        EXPECT_EQ(Get<LProgressBar>("pbLevelCompOut5").GetPosition(), 8);
        EXPECT_EQ(Get<LProgressBar>("pbLevelCompOut1").GetPosition(), 0);
        EXPECT_EQ(Get<LProgressBar>("pbLevelGateIn").GetPosition(), 9) << "input E's level";
        EXPECT_EQ(Get<LProgressBar>("pbLevelGateInE").GetPosition(), 9);
        // Levels are reset afterwards so that the next round starts from the same bars.
        main->ShowLevels(std::vector<std::uint8_t>(LevelReply::Size, 0x80));
    }
}

TEST_F(DynamicsPages, AKeyboardChangeSelectsForTheCurveButLeavesTheColumnHeading)
{
    Get<LBitmapButton>("rzbMenuComp").Click();
    auto& ratio = Slider("Comp", "Ratio", Output3);
    ratio.setFocus();
    const std::size_t mark = Mark();
    // One key step moves the ratio from 0 to 1 and sends one command.
    QTest::keyClick(&ratio, Qt::Key_Up);
    ASSERT_EQ(ratio.GetPosition(), 1);
    EXPECT_EQ(SentSince(mark).size(), 1u);
    EXPECT_EQ(main->GetCompChannel(), Output3);
    EXPECT_EQ(Caption("lbCompName"), "Out 3  Compressor");
    // The curve and name follow the keyboard edit, but the heading stays on the channel chosen
    // before.
    EXPECT_EQ(Caption("lbHeadCompOut"), "Out 1");
    EXPECT_EQ(Curve("ipComp"), Points(CompressorTransfer(40, 1)));
}

TEST_F(DynamicsPages, ALanguageSwitchAfterARefreshNamesTheChannelsDrawn)
{
    main->SelectCompChannel(Output5);
    main->SelectGateChannel(InputC);
    main->RefreshFromUnit();
    // After the refresh the names still show the channels 1 drawn, while the selection and heading
    // keep output 5.
    EXPECT_EQ(main->GetCompChannel(), Output5) << "the refresh leaves the selection";
    EXPECT_EQ(Caption("lbHeadCompOut"), "Out 5");
    EXPECT_EQ(Caption("lbCompName"), "Out 1  Compressor");
    EXPECT_EQ(Caption("lbGateName"), "In 1  Gate");
    main->ChineseSimplifiedClick(main->FindComponentAs<QAction>("ChineseSimplified"));
    // The switch renames the labels for the channels already drawn, not for the selection.
    EXPECT_EQ(Caption("lbCompName"), "Out 1  " + main->GetSidText("SID_COMP"));
    EXPECT_EQ(Caption("lbGateName"), "In 1  " + main->GetSidText("SID_GATE"));
    EXPECT_NE(main->GetSidText("SID_COMP"), "Compressor");
    EXPECT_EQ(Caption("lbCompThresholdOut4"), main->GetSidText("SID_COMP_THRESHOLD"));
    main->SelectCompChannel(Output6);
    main->EnglishClick(main->FindComponentAs<QAction>("English"));
    EXPECT_EQ(Caption("lbCompName"), "Out 6  Compressor");
}

TEST_F(DynamicsPages, ExtraSizeGrowsThePlotsAndSpreadsTheLevelColumnsInNinths)
{
    ResizeOuter(MainWindowLayout::DesignSize + QSize(201, 90));
    const auto geometry = [&](const char* name) { return Get<QWidget>(QString::fromLatin1(name)).geometry(); };
    EXPECT_EQ(geometry("ipComp").size(), QSize(788, 320));
    EXPECT_EQ(geometry("ipGate").size(), QSize(788, 320));
    EXPECT_EQ(geometry("lbCompName").width(), 739);
    EXPECT_EQ(geometry("lbGateName").width(), 739);
    // Level columns are 53 px apart. Output 5 is column 4 and input H column 7, and both move by
    // the full 201 px of extra width.
    EXPECT_EQ(geometry("plLevelCompOut5").left(), 659 + 53 * 4 + 201);
    EXPECT_EQ(geometry("plLevelGateInH").left(), 659 + 53 * 7 + 201);
    EXPECT_EQ(geometry("plLevelCompOut").height(), 337);
    EXPECT_EQ(geometry("plLevelGateInC").height(), 337);
    EXPECT_EQ(geometry("pbLevelCompOut"), QRect(6, 64, 10, 265));
    EXPECT_EQ(geometry("pbLevelCompOut2"), QRect(6, 65, 10, 265));
    EXPECT_EQ(geometry("pbLimitCompOut2").height(), 32);
    EXPECT_EQ(geometry("pbLevelGateIn"), QRect(6, 42, 10, 288));
    EXPECT_EQ(geometry("pbLevelGateInC"), QRect(6, 42, 10, 298));
    EXPECT_EQ(geometry("lbLimitCompOut3").top(), 45);
    // With 90 px of extra height a ninth is 10 px. The clip label moves 10 px, the 0 mark 50 px
    // and the -60 mark 90 px.
    EXPECT_EQ(geometry("lb0CompOut").top(), 124 + 50);
    EXPECT_EQ(geometry("lbN60CompOut").top(), 219 + 90);
    EXPECT_EQ(geometry("lbN60GateInH").top(), 222 + 90);
    EXPECT_EQ(geometry("lbClipGateIn").top(), 36 + 10);
    // Nothing of the plot's growth covers the selected channel's column.
    EXPECT_LT(geometry("plLevelCompOut").right(), geometry("ipComp").left());
    EXPECT_LT(geometry("ipComp").right(), geometry("plLevelCompOut1").left());
}

} // namespace
