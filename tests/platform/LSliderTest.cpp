/*
 * Tests LSlider's change handler, its clamping, and its paging by key, wheel and click. It also
 * tests the SliderTrack arithmetic that maps a position to a thumb pixel and back. Each
 * SliderProbe gives a case a fresh slider over -280..120 at 0, and OnChange is attached after that
 * setup. The probe records the position at each OnChange.
 */
#include "platform/LSlider.h"
#include "platform/SliderTrack.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct SliderProbe {
    LSlider slider;
    std::vector<int> seen; // position at each OnChange

    SliderProbe()
    {
        slider.SetMin(-280);
        slider.SetMax(120);
        slider.SetPosition(0);
        slider.OnChange = [this](QObject* sender) { seen.push_back(static_cast<LSlider*>(sender)->GetPosition()); };
    }
};

} // namespace

TEST(LSlider, ChangeHandlerRunsOnlyOnRealChanges)
{
    struct Case {
        const char* what;
        std::function<void(LSlider&)> act;
        int position;
        std::vector<int> seen;
    };
    // Every case starts at 0 in -280..120, and OnChange runs only when the position really moves.
    // A range change that leaves 0 outside the range moves the position and runs it; one that
    // still holds 0 runs nothing. With page size 10, Page Up goes from 0 to 10, End goes to 120,
    // and one wheel notch down goes to -1.
    const std::vector<Case> cases = {
        {"same position", [](LSlider& s) { s.SetPosition(0); }, 0, {}},
        {"new position", [](LSlider& s) { s.SetPosition(57); }, 57, {57}},
        {"above the maximum clamps", [](LSlider& s) { s.SetPosition(500); }, 120, {120}},
        {"below the minimum clamps", [](LSlider& s) { s.SetPosition(-999); }, -280, {-280}},
        {"a maximum below the position moves it", [](LSlider& s) { s.SetMax(-10); }, -10, {-10}},
        {"a range that holds the position keeps it", [](LSlider& s) { s.SetMin(-100); }, 0, {}},
        {"a minimum above the maximum drags it along", [](LSlider& s) { s.SetMin(200); }, 200, {200}},
        {"page up", [](LSlider& s) { s.SetPageSize(10); KeyPress(s, Qt::Key_PageUp); }, 10, {10}},
        {"end key", [](LSlider& s) { KeyPress(s, Qt::Key_End); }, 120, {120}},
        {"wheel one notch down", [](LSlider& s) { WheelTurn(s, -120); }, -1, {-1}},
    };
    for (const Case& c : cases) {
        SliderProbe probe;
        c.act(probe.slider);
        EXPECT_EQ(probe.slider.GetPosition(), c.position) << c.what;
        EXPECT_EQ(probe.seen, c.seen) << c.what;
    }
}

TEST(LSlider, ClickBesideTheThumbMovesOnePageTowardTheClick)
{
    struct Case {
        Qt::Orientation orientation;
        QPointF click;
        int position;
    };
    // 0..100 at 50: the thumb sits in the middle of a 200-pixel track.
    for (const Case& c : {Case{Qt::Horizontal, {190, 12}, 60}, Case{Qt::Horizontal, {5, 12}, 40},
                          Case{Qt::Vertical, {12, 5}, 60}, Case{Qt::Vertical, {12, 195}, 40}}) {
        LSlider slider(c.orientation);
        slider.resize(c.orientation == Qt::Horizontal ? QSize(200, 26) : QSize(26, 200));
        slider.SetMax(100);
        slider.SetPosition(50);
        slider.SetPageSize(10);
        MouseClick(slider, c.click);
        EXPECT_EQ(slider.GetPosition(), c.position) << c.click.x() << "," << c.click.y();
    }
}

TEST(LSlider, MouseDownIsReportedForEveryButtonBeforeTheSliderMoves)
{
    LSlider slider;
    slider.resize(200, 26);
    slider.SetMax(100);
    slider.SetPosition(50);
    slider.SetPageSize(10);
    std::vector<int> positionsAtPress;
    // OnMouseDown sees 50, the position before the page step moves it to 60.
    slider.OnMouseDown = [&](QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        positionsAtPress.push_back(static_cast<LSlider*>(sender)->GetPosition());
    };
    MouseClick(slider, {190, 12});
    EXPECT_EQ(positionsAtPress, std::vector<int>{50});
    EXPECT_EQ(slider.GetPosition(), 60);
}

TEST(SliderTrack, MapsPositionsToThumbPixelsAndBack)
{
    // With 214 and 14, thumb starts run from 0 to 200. In the inverted fader the maximum 120 sits
    // at 0 and the minimum -280 at 200. Position 0 is 120 of the 400 units below the top: 120 *
    // 200 / 400 = 60.
    const SliderTrack horizontal{214, 14, 0, 100, false};
    const SliderTrack fader{214, 14, -280, 120, true};
    struct Case {
        const SliderTrack& track;
        int position;
        int thumbStart;
    };
    for (const Case& c : {Case{horizontal, 0, 0}, Case{horizontal, 100, 200}, Case{horizontal, 50, 100},
                          Case{horizontal, 150, 200}, Case{fader, 120, 0}, Case{fader, -280, 200}, Case{fader, 0, 60}}) {
        EXPECT_EQ(c.track.ThumbStart(c.position), c.thumbStart) << c.position;
        // Reading back at the thumb start plus 7, half of 14, gives the position again; 150 was
        // drawn at 200 and reads back as the clamped 100.
        EXPECT_EQ(c.track.PositionAt(c.thumbStart + 7), std::clamp(c.position, c.track.minimum, c.track.maximum));
    }
    EXPECT_EQ(horizontal.PositionAt(-50), 0);
    EXPECT_EQ(horizontal.PositionAt(1000), 100);
    // An empty range (5..5) puts the thumb at 0, and every pixel maps to 5.
    const SliderTrack empty{214, 14, 5, 5, false};
    EXPECT_EQ(empty.ThumbStart(5), 0);
    EXPECT_EQ(empty.PositionAt(100), 5);
}
