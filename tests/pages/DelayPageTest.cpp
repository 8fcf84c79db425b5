/*
 * Drives the delay page of the editor window through its sliders, text boxes and dash lines, and
 * checks what each edit shows and sends. The fixture opens the page in SetUp and reaches every
 * channel's slider, box, marker, dash line and time label by object name. Most tests take a Mark()
 * of the sent-command log before the edit under test and read back only what follows it. Mouse
 * tests go to the dash line label, where a press on the marker's hit zone starts a drag that later
 * moves and releases continue or end. Unit changes either go through the model under the
 * refreshing flag or through the unit buttons, which send a command.
 */
#include "pages/EditedPage.h"

#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/DelayLine.h"
#include "pages/DelayRows.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"
#include "protocol/Commands.h"
#include "support/LinkedGroup.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include "support/WidgetEvents.h"
#include "support/QtPrinting.h"
#include "support/WindowInput.h"

#include <QImage>

namespace {

namespace Code = CommandCode;

constexpr int InputC = 2;
constexpr int Output1 = 8;
constexpr int Output2 = 9;
constexpr int Output3 = 10;
constexpr int Output4 = 11;
constexpr int Output5 = 12;
// Left edge of an output's dash line in the coordinates that the marker's x() uses. The dash test
// adds it to a pixel column of the grabbed line so that the column can be compared with the
// marker.
constexpr int OutputLineLeft = 45;

class DelayPage : public EditedPage {
protected:
    void SetUp() override
    {
        EditedPage::SetUp();
        // Each test starts with the delay page already opened.
        Get<LBitmapButton>("rzbMenuDelay").Click();
    }

    // Each accessor joins a fixed prefix with ChannelSuffix, so one channel index reaches that
    // channel's slider, box, marker, dash line and time label alike.
    LSlider& Slider(int channel) const { return Get<LSlider>("isDelay" + ChannelSuffix(channel)); }
    LEdit& Box(int channel) const { return Get<LEdit>("cvdDelay" + ChannelSuffix(channel)); }
    QWidget& Marker(int channel) const { return Get<QWidget>("imDelay" + ChannelSuffix(channel)); }
    LLabel& Line(int channel) const { return Get<LLabel>("lbDelayLine" + ChannelSuffix(channel)); }
    LLabel& Time(int channel) const { return Get<LLabel>("lbFftDelayTime" + ChannelSuffix(channel)); }

    // The unit as the model holds it, set without a command.
    void UseUnit(int unit)
    {
        // The flag is lowered again straight after the write, so that edits later in the test are
        // still sent.
        main->SetRefreshing(true);
        main->UnitControl().SetDelayUnit(static_cast<std::uint16_t>(unit));
        main->SetRefreshing(false);
    }
    // Output 1 leads outputs 1 to 4, which give up their own groups.
    void LinkFirstFourOutputs() { LinkGroupQuietly(*main, Output1, 0b1111); }

    // The delay commands sent since the mark, as (channel, samples).
    std::vector<std::pair<int, int>> DelaysSince(std::size_t mark)
    {
        std::vector<std::pair<int, int>> delays;
        // Any command since the mark that is not a delay command fails the test. Payloads that are
        // not 3 bytes long are skipped. The bytes are the channel, then the low and high byte of
        // the samples: 4800 arrives as {channel, 0xC0, 0x12}.
        for (const Sent& sent : SentSince(mark)) {
            EXPECT_EQ(sent.code, Code::CM_MCS_DELAY);
            if (sent.payload.size() == 3)
                delays.emplace_back(sent.payload[0], sent.payload[1] | sent.payload[2] << 8);
        }
        return delays;
    }

    void Mouse(QEvent::Type type, int channel, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // All four gestures go to the dash line rather than the marker. Press and Release use the
        // left button, Drag moves with it held, and Hover moves with no button held.
        SendMouse(Line(channel), type, at, button, held);
    }
    void Press(int channel, QPoint at) { Mouse(QEvent::MouseButtonPress, channel, at, Qt::LeftButton, Qt::LeftButton); }
    void Drag(int channel, QPoint at) { Mouse(QEvent::MouseMove, channel, at, Qt::NoButton, Qt::LeftButton); }
    void Hover(int channel, QPoint at) { Mouse(QEvent::MouseMove, channel, at, Qt::NoButton, Qt::NoButton); }
    void Release(int channel, QPoint at) { Mouse(QEvent::MouseButtonRelease, channel, at, Qt::LeftButton, Qt::NoButton); }
    // The middle of the hit zone of the channel's marker, relative to its dash line.
    QPoint OnMarker(int channel) { return {Marker(channel).x() - 25, Line(channel).height() / 2}; }

    // Whether the slider panel of the side lies in front of the other.
    bool InFront(const char* panel, const char* other) const
    {
        // Qt stacks sibling widgets in the order of children(), and the last one is drawn on top.
        // A higher index therefore means the panel is in front.
        const QObjectList& order = Get<QWidget>(panel).parentWidget()->children();
        return order.indexOf(&Get<QWidget>(panel)) > order.indexOf(&Get<QWidget>(other));
    }
};

TEST_F(DelayPage, SliderPositionsShowTextMarkerAndDashesAndSendTheDelay)
{
    struct Case {
        int samples;
        int unit;
        const char* text;
        int markerLeft;
        int dashes;
    };
    // The numbers in the table fit marker left = 40 + samples * 916 / 32640 truncated, and dashes
    // = (left - 40) / 6 truncated. For 4800 samples that gives 40 + 134 = 174 and 134 / 6 = 22;
    // for 32640 it gives 956 and 152.
    const Case cases[] = {
        {0, DelayUnitMs, "0.000 ms", 40, 0},          {0, DelayUnitMetres, "0.000 m", 40, 0},
        {0, DelayUnitFeet, "0.000 ft", 40, 0},        {4800, DelayUnitMs, "100.000 ms", 174, 22},
        {4800, DelayUnitMetres, "34.350 m", 174, 22}, {4800, DelayUnitFeet, "112.695 ft", 174, 22},
        {32640, DelayUnitMs, "680.000 ms", 956, 152}, {32640, DelayUnitMetres, "233.580 m", 956, 152},
        {32640, DelayUnitFeet, "766.329 ft", 956, 152},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UseUnit(c.unit);
        // From elsewhere, so that every case is a change.
        Slider(Output2).SetPosition(c.samples == 0 ? 100 : 0);
        // The mark comes after the move to the other position, so only the tested move's command
        // is counted.
        const std::size_t mark = Mark();
        Slider(Output2).SetPosition(c.samples);
        EXPECT_EQ(Box(Output2).text(), c.text);
        EXPECT_EQ(Time(Output2).GetCaption(), c.text);
        EXPECT_EQ(Marker(Output2).x(), c.markerLeft);
        // The time label sits 30 px to the right of the marker's left edge and 7 px below its top.
        EXPECT_EQ(Time(Output2).pos(), QPoint(c.markerLeft + 30, Marker(Output2).y() + 7));
        EXPECT_EQ(Line(Output2).GetCaption(), QString(c.dashes, '-'));
        EXPECT_EQ(main->UnitControl().GetDelay(Output2), c.samples);
        // Exactly one command is sent, for Output2 with the new sample count.
        EXPECT_EQ(DelaysSince(mark), (std::vector<std::pair<int, int>>{{Output2, c.samples}}));
    }
}

// The dash run is drawn on a 6 px pitch and its last dash reaches under the marker.
TEST_F(DelayPage, DashesAdvanceSixPixelsAndMeetTheMarker)
{
    // The last position, 32640, is the slider's end, where the line is longest.
    for (const int samples : {4800, 20000, 32640}) {
        SCOPED_TRACE(samples);
        Slider(Output1).SetPosition(samples);
        const QImage drawn = Line(Output1).grab().toImage();
        const int middle = drawn.height() / 2;
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < drawn.width(); ++x) {
            // Columns whose middle pixel has green below 0x60 count as background. Adjacent bright
            // columns join the previous run, so each run holds the first and last column of one
            // dash.
            if (drawn.pixelColor(x, middle).green() < 0x60)
                continue;
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.emplace_back(x, x);
        }
        // There is one drawn dash per '-' in the caption, so the picture and the text agree.
        ASSERT_EQ(static_cast<qsizetype>(runs.size()), Line(Output1).GetCaption().size());
        for (std::size_t i = 1; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].first - runs[i - 1].first, 6);
        // The last column + 1 is the end of the run, moved into the marker's coordinates. It must
        // reach the marker's left edge but stop before the marker's middle.
        const int lastEnd = OutputLineLeft + runs.back().second + 1;
        EXPECT_GE(lastEnd, Marker(Output1).x());
        EXPECT_LT(lastEnd, Marker(Output1).x() + Marker(Output1).width() / 2);
    }
}

TEST_F(DelayPage, TypedDelaysInTheModelsUnit)
{
    struct Case {
        int unit;
        const char* typed;
        int samples; // -1: refused, the slider keeps its 960
        const char* shown;
    };
    // 4800 samples are 34.350 m, about 139.7 samples per metre, so "1" m gives 139, which shows as
    // 0.995 m. "766.329" is what 32640 shows in feet, but typed back it gives 32639. "1000" ms is
    // cut to the end, 32640. "20" is refused because 960 already shows 20.000 ms.
    const Case cases[] = {
        {DelayUnitMs, "12.5", 600, "12.500 ms"},     {DelayUnitMs, "12.5ms", 600, "12.500 ms"},
        {DelayUnitMs, "12.5MS", 600, "12.500 ms"},   {DelayUnitMs, "1000", 32640, "680.000 ms"},
        {DelayUnitMetres, "1", 139, "0.995 m"},       {DelayUnitMetres, "0.5m", 69, "0.494 m"},
        {DelayUnitFeet, "10", 425, "9.978 ft"},       {DelayUnitFeet, "10Ft", 425, "9.978 ft"},
        {DelayUnitFeet, "766.329", 32639, "766.306 ft"}, {DelayUnitMs, "abc", -1, "20.000 ms"},
        {DelayUnitMs, "", -1, "20.000 ms"},          {DelayUnitMs, "-5", -1, "20.000 ms"},
        {DelayUnitMs, "20", -1, "20.000 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in unit " + std::to_string(c.unit));
        UseUnit(c.unit);
        Slider(InputC).SetPosition(960);
        LEdit& box = Box(InputC);
        box.setText(QString::fromLatin1(c.typed));
        // The caret starts at the front, so the check below proves that entering moves it behind
        // the text.
        box.setCursorPosition(0);
        const std::size_t mark = Mark();
        KeyPress(box, Qt::Key_Return);
        EXPECT_EQ(Slider(InputC).GetPosition(), c.samples < 0 ? 960 : c.samples);
        const QString shown = c.samples < 0 ? DelayText(960, c.unit) : QString::fromLatin1(c.shown);
        EXPECT_EQ(box.text(), shown);
        EXPECT_EQ(box.cursorPosition(), box.text().size()) << "the caret goes behind the text";
        const std::vector<std::pair<int, int>> expected =
            c.samples < 0 ? std::vector<std::pair<int, int>>{} : std::vector<std::pair<int, int>>{{InputC, c.samples}};
        EXPECT_EQ(DelaysSince(mark), expected);
    }
}

TEST_F(DelayPage, LeavingTheBoxEntersItsTextOtherKeysDoNot)
{
    LEdit& box = Box(Output4);
    box.setText("5");
    KeyPress(box, Qt::Key_Tab);
    // "5" ms is 240 samples, at 48 samples per millisecond (4800 per 100 ms).
    EXPECT_EQ(Slider(Output4).GetPosition(), 0) << "only Return enters";
    box.setText("5");
    FocusOut(box);
    EXPECT_EQ(Slider(Output4).GetPosition(), 240);
    EXPECT_EQ(box.text(), "5.000 ms");
}

// Each pair of positions shows texts that, read back by truncation, would lose a sample.
TEST_F(DelayPage, ClickingFromBoxToBoxChangesAndSendsNothing)
{
    struct Case {
        int unit;
        int first;
        int second;
    };
    const Case cases[] = {{DelayUnitMs, 75, 47}, {DelayUnitMetres, 419, 112}, {DelayUnitFeet, 5, 3}};
    // Clicks only move keyboard focus in an active window. WaitFor polls until activation happens.
    main->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return main->isActiveWindow(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        UseUnit(c.unit);
        Slider(Output1).SetPosition(c.first);
        Slider(Output2).SetPosition(c.second);
        const QString firstText = Box(Output1).text();
        const QString secondText = Box(Output2).text();
        const std::size_t mark = Mark();
        // Each focus change leaves one box, which would enter that box's shown text. Three rounds
        // repeat this six times.
        for (int round = 0; round < 3; ++round) {
            ClickOn(Box(Output1));
            ASSERT_TRUE(WaitFor([&] { return Box(Output1).hasFocus(); }));
            ClickOn(Box(Output2));
            ASSERT_TRUE(WaitFor([&] { return Box(Output2).hasFocus(); }));
        }
        // The last click leaves Output2's box as well, so both boxes have been left at the end of
        // the loop.
        ClickOn(Box(Output3));
        EXPECT_EQ(Slider(Output1).GetPosition(), c.first);
        EXPECT_EQ(Slider(Output2).GetPosition(), c.second);
        EXPECT_EQ(Box(Output1).text(), firstText);
        EXPECT_EQ(Box(Output2).text(), secondText);
        EXPECT_TRUE(DelaysSince(mark).empty());
    }
}

TEST_F(DelayPage, DraggingAMarkerFollowsThePointerWithinTheSlidersRange)
{
    // At 4800 samples the marker sits at 174, so OnMarker aims at its hit zone there.
    Slider(Output1).SetPosition(4800);
    Press(Output1, OnMarker(Output1));
    ASSERT_TRUE(main->Delays().IsDragging());
    EXPECT_TRUE(Get<LBitmapButton>("rzbDelaySelOut").GetDown());

    Drag(Output1, {515, 14});
    // x = 500: 500 * 32640 / 916.
    EXPECT_EQ(Slider(Output1).GetPosition(), 17816);
    // 500 * 32640 / 916 = 17816.6, cut down to 17816. That maps back to marker 40 + 499 = 539, and
    // (539 - 40) / 6 = 83 dashes.
    EXPECT_EQ(Line(Output1).GetCaption().size(), 83);
    // The pointer is far outside the row in both axes, yet the drag goes on and the position stops
    // at the slider's maximum.
    Drag(Output1, {5000, 40});
    EXPECT_EQ(Slider(Output1).GetPosition(), 32640) << "right of the row's end";
    EXPECT_EQ(Marker(Output1).x(), 956);
    Drag(Output1, {-300, 14});
    EXPECT_EQ(Slider(Output1).GetPosition(), 0) << "left of its start";
    EXPECT_EQ(Line(Output1).GetCaption(), "");
    EXPECT_EQ(Box(Output1).text(), "0.000 ms");

    Release(Output1, {-300, 14});
    EXPECT_FALSE(main->Delays().IsDragging());
    Drag(Output1, {515, 14});
    EXPECT_EQ(Slider(Output1).GetPosition(), 0) << "the release ended the drag";
}

TEST_F(DelayPage, APressOutsideTheHitZoneOnlyBringsTheRowsSideToTheFront)
{
    // The input side is brought to the front first, so the press's only visible effect is to bring
    // the output side back.
    Get<LBitmapButton>("rzbDelaySelIn").Click();
    ASSERT_TRUE(InFront("rzpDelayIn", "rzpDelayOut"));
    Slider(Output5).SetPosition(4800);
    const QPoint marker = OnMarker(Output5);
    const std::size_t mark = Mark();
    // Points 15 px to the right of, to the left of and below the middle of the hit zone all lie
    // outside it.
    for (const QPoint outside : {marker + QPoint(15, 0), marker - QPoint(15, 0), marker + QPoint(0, 15)}) {
        Press(Output5, outside);
        EXPECT_FALSE(main->Delays().IsDragging()) << outside.x() << "," << outside.y();
        // A move with the button held after a refused press must not move the slider.
        Drag(Output5, outside + QPoint(200, 0));
        Release(Output5, outside);
    }
    EXPECT_TRUE(InFront("rzpDelayOut", "rzpDelayIn"));
    EXPECT_TRUE(Get<LBitmapButton>("rzbDelaySelOut").GetDown());
    EXPECT_FALSE(Get<LBitmapButton>("rzbDelaySelIn").GetDown());
    EXPECT_EQ(Slider(Output5).GetPosition(), 4800);
    EXPECT_TRUE(DelaysSince(mark).empty());
}

// A release lost to a popup must not leave a hovering pointer moving delays.
TEST_F(DelayPage, AMoveWithoutAButtonEndsTheDrag)
{
    Press(Output1, OnMarker(Output1));
    ASSERT_TRUE(main->Delays().IsDragging());
    // A move with no button held ends the drag before it moves anything, so the position stays at
    // 0.
    Hover(Output1, {400, 14});
    EXPECT_FALSE(main->Delays().IsDragging());
    EXPECT_EQ(Slider(Output1).GetPosition(), 0);
    Drag(Output1, {400, 14});
    EXPECT_EQ(Slider(Output1).GetPosition(), 0);
    Hover(Output1, OnMarker(Output1));
    // The cursor marks the hit zone: a pointing hand over the marker, an arrow 20 px to the right
    // of it.
    EXPECT_EQ(Line(Output1).cursor().shape(), Qt::PointingHandCursor);
    Hover(Output1, OnMarker(Output1) + QPoint(20, 0));
    EXPECT_EQ(Line(Output1).cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DelayPage, AUnitClickRewritesEveryTextOnceAndLeavesTheMarkers)
{
    std::vector<int> markers;
    for (int channel = 0; channel < 16; ++channel) {
        // Positions run from 0 to 30000, all within the slider's range of 32640.
        Slider(channel).SetPosition(channel * 2000);
        markers.push_back(Marker(channel).x());
    }
    const std::size_t mark = Mark();
    // The feet button sends one unit command with payload 2 and no delay commands. Markers follow
    // samples, not units, so none of them moves.
    Get<LBitmapButton>("rzbUnit2").Click();
    EXPECT_EQ(main->UnitControl().GetDelayUnit(), DelayUnitFeet);
    for (int channel = 0; channel < 16; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(Box(channel).text(), DelayText(channel * 2000, DelayUnitFeet));
        EXPECT_EQ(Time(channel).GetCaption(), DelayText(channel * 2000, DelayUnitFeet));
        EXPECT_EQ(Marker(channel).x(), markers[static_cast<std::size_t>(channel)]);
    }
    EXPECT_EQ(Box(Output1).text(), "375.652 ft") << "output 1 at 16000 samples";
    const std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_DELAYUNIT);
    EXPECT_EQ(sent[0].payload, BSTM{2});
    EXPECT_FALSE(Get<LBitmapButton>("rzbUnit0").GetDown());
}

TEST_F(DelayPage, ALinkedOutputMovesEveryMember)
{
    LinkFirstFourOutputs();
    UseUnit(DelayUnitMetres);
    const std::size_t mark = Mark();
    // Only the edited output is sent. The other members follow it without commands of their own.
    Slider(Output2).SetPosition(4800);
    EXPECT_EQ(DelaysSince(mark), (std::vector<std::pair<int, int>>{{Output2, 4800}}));
    for (int member = Output1; member <= Output4; ++member) {
        SCOPED_TRACE(member);
        EXPECT_EQ(main->UnitControl().GetDelay(member), 4800);
        EXPECT_EQ(Slider(member).GetPosition(), 4800);
        EXPECT_EQ(Box(member).text(), "34.350 m");
        EXPECT_EQ(Time(member).GetCaption(), "34.350 m");
        EXPECT_EQ(Marker(member).x(), 174);
        // The time label is again 30 px to the right of the marker at 174.
        EXPECT_EQ(Time(member).x(), 204);
        EXPECT_EQ(Line(member).GetCaption(), QString(22, '-'));
    }
    EXPECT_EQ(Slider(Output5).GetPosition(), 0) << "outside the group";
    EXPECT_EQ(Marker(Output5).x(), 40);
}

TEST_F(DelayPage, ARefreshShowsTheModelsDelaysInItsUnitAndSendsNothing)
{
    main->SetRefreshing(true);
    // Model writes under the refreshing flag send nothing. RefreshFromUnit then carries them into
    // the widgets.
    main->UnitControl().SetDelay(Output4, 32640);
    main->UnitControl().SetDelayUnit(DelayUnitFeet);
    main->SetRefreshing(false);
    const std::size_t mark = Mark();
    main->RefreshFromUnit();
    EXPECT_EQ(Slider(Output4).GetPosition(), 32640);
    EXPECT_EQ(Marker(Output4).x(), 956);
    EXPECT_EQ(Line(Output4).GetCaption().size(), 152);
    EXPECT_EQ(Box(Output4).text(), "766.329 ft");
    // The untouched input is still at 0 samples, but its text is now in feet.
    EXPECT_EQ(Box(InputC).text(), "0.000 ft");
    EXPECT_TRUE(Get<LBitmapButton>("rzbUnit2").GetDown());
    EXPECT_TRUE(SentSince(mark).empty());
}

TEST_F(DelayPage, RowsSpreadWithTheWindowAndMarkersFollowTheirSliders)
{
    Slider(Output1).SetPosition(32640);
    Slider(InputC).SetPosition(32640);
    ResizeOuter(QSize(1126 + 100, 725 + 100));
    EXPECT_EQ(Marker(Output3).y(), 94) << "row 3: (100 / 8) * 3 + 28 * 3 - 26";
    EXPECT_EQ(Line(Output3).y(), 94);
    EXPECT_EQ(Get<QWidget>("lbDelayShowOut3").y(), 100);
    EXPECT_EQ(Marker(InputC).y(), 94);
    EXPECT_EQ(Line(Output1).width(), 1106);
    EXPECT_EQ(Line(InputC).width(), 525);
    EXPECT_EQ(Get<QWidget>("plFftDelayOut").size(), QSize(1155, 334));
    EXPECT_EQ(Marker(Output1).x(), 1056) << "50 px left of the longer line's end";
    EXPECT_EQ(Time(Output1).x(), 1086);
    // (1056 - 40) / 6 = 169.3, so the wider line gives 169 dashes on the same 6 px pitch.
    EXPECT_EQ(Line(Output1).GetCaption().size(), 169);
    EXPECT_EQ(Marker(InputC).x(), 475);
}

} // namespace
