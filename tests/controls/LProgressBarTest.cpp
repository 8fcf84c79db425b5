/*
 * Tests LProgressBar, a column of segments split into three zones whose counts sum to the segment
 * count. Segments are lit from the bottom in proportion to the position over the maximum.
 * Configure sets the three zone counts and then the maximum. Segments reads the colours back as
 * letters, so each expected string lists the segments from top to bottom. Free helpers are checked
 * directly: LitSegmentCount, MeterSegmentRect for one segment's rectangle, and ChangedSegments
 * with SegmentSpanRect, which together limit a repaint to the segments whose colour changed.
 */
#include "controls/LProgressBar.h"

#include "support/EventLoop.h"

#include <QPaintEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bar's segments from the top as letters: lowercase unlit, uppercase lit; f/s/t the zones'
// default colours, '?' anything else.
std::string Segments(const LProgressBar& bar)
{
    const MeterColors& c = bar.Colors();
    std::string text;
    for (int k = 0; k < bar.SegmentCount(); ++k) {
        // The first colour that matches decides the letter, so when two zones share a colour the
        // letter is the earlier zone's.
        const TColor color = bar.SegmentColor(k);
        text += color == c.first ? 'f' : color == c.second ? 's' : color == c.third ? 't'
              : color == c.litFirst ? 'F' : color == c.litSecond ? 'S' : color == c.litThird ? 'T' : '?';
    }
    return text;
}

void Configure(LProgressBar& bar, int first, int second, int third, int max)
{
    bar.SetFirstNum(first);
    bar.SetSecondNum(second);
    bar.SetThirdNum(third);
    bar.SetMax(max);
}

TEST(LProgressBar, StartsWithFiveUnlitSegments)
{
    LProgressBar bar;
    EXPECT_EQ(Segments(bar), "fsttt");
    EXPECT_EQ(bar.GetMax(), 100);
    EXPECT_EQ(bar.size(), QSize(14, 132));
}

TEST(LProgressBar, InputMeterLightsByZone)
{
    const struct {
        int value;
        int stored;
        const char* segments;
    } steps[] = {
        {4, 4, "fssttTTTT"}, {8, 8, "fSSTTTTTT"}, {9, 9, "FSSTTTTTT"}, {20, 9, "FSSTTTTTT"},
        {-5, 0, "fsstttttt"}, {1, 1, "fsstttttT"},
    };
    LProgressBar bar;
    // Zones of 1, 2 and 6 give nine segments over a maximum of 9, so each unit lights one segment:
    // 4 lights the bottom four, 20 is clamped to 9, and -5 is clamped to 0.
    Configure(bar, 1, 2, 6, 9);
    for (const auto& step : steps) {
        bar.SetPosition(step.value);
        EXPECT_EQ(bar.GetPosition(), step.stored) << step.value;
        EXPECT_EQ(Segments(bar), step.segments) << step.value;
    }
}

TEST(LProgressBar, LimiterLampTogglesItsSingleSegment)
{
    LProgressBar lamp;
    // One second-zone segment over a maximum of 1 acts as an on/off lamp: position 1 shows the lit
    // second colour and position 0 shows the unlit one.
    Configure(lamp, 0, 1, 0, 1);
    lamp.SetSecondColor(0x004E9B);
    lamp.SetLSecondColor(0x46A3FF);
    lamp.SetPosition(1);
    EXPECT_EQ(lamp.SegmentColor(0), 0x46A3FFu);
    lamp.SetPosition(0);
    EXPECT_EQ(lamp.SegmentColor(0), 0x004E9Bu);
}

TEST(LProgressBar, FullScaleLightsEverySegmentWhenTheStepFallsShort)
{
    // 2 / 0.4f is just below 5.
    EXPECT_EQ(LitSegmentCount(2, 2, 5, false), 4);
    EXPECT_EQ(LitSegmentCount(2, 2, 5, true), 5);
    LProgressBar bar;
    Configure(bar, 1, 1, 3, 2);
    bar.SetPosition(2);
    EXPECT_EQ(Segments(bar), "FSTTT");
}

TEST(LProgressBar, MinimumLimitsWithoutShiftingTheScale)
{
    LProgressBar bar;
    Configure(bar, 1, 2, 6, 9);
    // The minimum only raises the stored position, so 3 still lights three of the nine segments.
    bar.SetMin(3);
    bar.SetPosition(1);
    EXPECT_EQ(bar.GetPosition(), 3);
    EXPECT_EQ(Segments(bar), "fsstttTTT");
}

TEST(LProgressBar, SamePositionTwiceChangesNothingEvenAfterAColourChange)
{
    LProgressBar bar;
    Configure(bar, 1, 2, 6, 9);
    bar.SetPosition(9);
    bar.SetFirstColor(clNavy); // paints the lit top segment unlit
    EXPECT_EQ(bar.SegmentColor(0), clNavy);
    // Setting the stored position again does not recolour, so the navy set by hand stays. Moving
    // away and back recomputes segment 0 as lit first-zone red.
    bar.SetPosition(9);
    EXPECT_EQ(bar.SegmentColor(0), clNavy);
    bar.SetPosition(8);
    bar.SetPosition(9);
    EXPECT_EQ(bar.SegmentColor(0), clRed);
}

TEST(LProgressBar, LitColourChangeRepaintsOnlyLitSegmentsOfItsZone)
{
    LProgressBar bar;
    Configure(bar, 1, 2, 6, 9);
    // Position 3 lights segments 6 to 8, so the new lit third colour reaches segment 8, while
    // unlit segment 5 keeps the unlit green.
    bar.SetPosition(3);
    bar.SetLThirdColor(clAqua);
    EXPECT_EQ(bar.SegmentColor(8), clAqua);
    EXPECT_EQ(bar.SegmentColor(5), clGreen);
    bar.SetPosition(0);
    EXPECT_EQ(bar.SegmentColor(8), clGreen);
}

TEST(LProgressBar, SharedColoursAreTakenForTheEarlierZone)
{
    LProgressBar bar;
    Configure(bar, 1, 2, 6, 9);
    bar.SetThirdColor(clOlive); // the same as the second zone's
    bar.SetPosition(2);
    // Segment 8 is in the third zone, but its olive matches the second zone's unlit colour, so it
    // takes that zone's lit yellow.
    EXPECT_EQ(bar.SegmentColor(8), clYellow);
}

TEST(LProgressBar, CountChangeRebuildsUnlitAndKeepsPosition)
{
    LProgressBar bar;
    Configure(bar, 1, 2, 6, 9);
    bar.SetPosition(5);
    // Changing a zone count rebuilds every segment unlit and keeps the position at 5. A negative
    // count acts as zero, leaving 1 + 0 + 4 segments.
    bar.SetThirdNum(4);
    EXPECT_EQ(Segments(bar), "fsstttt");
    EXPECT_EQ(bar.GetPosition(), 5);
    bar.SetSecondNum(-2);
    EXPECT_EQ(Segments(bar), "ftttt");
}

TEST(LProgressBar, NoSegmentsOrNoScaleLightsNothing)
{
    LProgressBar empty;
    Configure(empty, 0, 0, 0, 9);
    empty.SetPosition(9);
    EXPECT_EQ(empty.SegmentCount(), 0);
    LProgressBar unscaled;
    Configure(unscaled, 1, 2, 6, 0);
    unscaled.SetPosition(5);
    EXPECT_EQ(unscaled.GetPosition(), 0);
    EXPECT_EQ(Segments(unscaled), "fsstttttt");
    EXPECT_EQ(LitSegmentCount(0, 0, 9, true), 0);
    EXPECT_EQ(LitSegmentCount(5, 9, 0, true), 0);
}

TEST(LProgressBar, SegmentsOverlapTheirNeighbours)
{
    const QSize size(14, 132);
    // Nine segments, each 16 px high, over 132 px start about 14.7 px apart, so each rectangle
    // reaches into its neighbour and the first one begins at -1.
    EXPECT_EQ(MeterSegmentRect(0, 9, size), QRect(0, -1, 14, 16));
    EXPECT_EQ(MeterSegmentRect(1, 9, size), QRect(0, 13, 14, 16));
    EXPECT_EQ(MeterSegmentRect(8, 9, size), QRect(0, 116, 14, 16));
    EXPECT_EQ(MeterSegmentRect(0, 0, size), QRect());
}

TEST(LProgressBar, PaintsEachSegmentInItsColour)
{
    LProgressBar bar;
    Configure(bar, 1, 2, 6, 9);
    bar.SetPosition(9);
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixelColor(7, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(7, 20), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(7, 125), QColor(Qt::green));
    // Each segment sits inside a black edge, drawn over the neighbour above where they overlap.
    const QRect second = MeterSegmentRect(1, 9, image.size());
    EXPECT_EQ(image.pixelColor(7, second.top()), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(7, second.top() + 1), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(0, second.center().y()), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 1, second.center().y()), QColor(Qt::black));
}

TEST(LProgressBar, ChangedSegmentsSpanFromFirstToLastDifference)
{
    const std::vector<TColor> bar = {clMaroon, clOlive, clGreen, clGreen, clGreen};
    const struct {
        std::vector<TColor> after;
        std::optional<SegmentSpan> span;
    } cases[] = {
        {bar, std::nullopt},
        {{clMaroon, clOlive, clGreen, clGreen, clLime}, SegmentSpan{4, 4}},
        {{clMaroon, clOlive, clLime, clLime, clLime}, SegmentSpan{2, 4}},
        {{clRed, clOlive, clGreen, clLime, clGreen}, SegmentSpan{0, 3}},
    };
    // The span runs from the first to the last index that differs, with unchanged ones in between
    // included: the last case differs only at 0 and 3, which gives 0 to 3.
    for (const auto& c : cases)
        EXPECT_EQ(ChangedSegments(bar, c.after), c.span);
    EXPECT_EQ(ChangedSegments({}, {}), std::nullopt);
    // Segments 5 to 8 join into one rectangle, from segment 5's top at 72 down to segment 8's
    // bottom at 116 + 16 = 132.
    EXPECT_EQ(SegmentSpanRect({5, 8}, 9, QSize(14, 132)), QRect(0, 72, 14, 60));
}

// Records the areas the bar is asked to paint.
class PaintRecorder : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> regions;
};

TEST(LProgressBar, APositionRepaintsOnlyTheSegmentsThatChangeColour)
{
    QWidget window;
    window.resize(40, 160);
    auto* bar = new LProgressBar(&window);
    // A maximum of 18 over nine segments makes each segment stand for two units.
    Configure(*bar, 1, 2, 6, 18);
    PaintRecorder recorder;
    bar->installEventFilter(&recorder);
    window.show();
    ASSERT_TRUE(WaitFor([&] { return !recorder.regions.empty(); }));

    recorder.regions.clear();
    bar->SetPosition(8); // lights the bottom four
    ASSERT_TRUE(WaitFor([&] { return !recorder.regions.empty(); }));
    EXPECT_EQ(recorder.regions, std::vector<QRegion>{QRegion(0, 72, 14, 60)});

    recorder.regions.clear();
    bar->SetPosition(9); // still four: nothing to repaint
    bar->SetPosition(10); // the fifth lights
    ASSERT_TRUE(WaitFor([&] { return !recorder.regions.empty(); }));
    // Only segment 4 is repainted: its rectangle starts at 57 and is 16 high.
    EXPECT_EQ(recorder.regions, std::vector<QRegion>{QRegion(0, 57, 14, 16)});
}

} // namespace
