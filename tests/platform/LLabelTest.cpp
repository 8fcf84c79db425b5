/*
 * Tests how LLabel turns mouse events into its handlers. A click needs a left press and a release
 * inside the label. Press, release, move and leave are reported for every button.
 */
#include "platform/LLabel.h"

#include "support/WidgetEvents.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LLabel, ClickIsALeftPressAndReleaseOverTheLabel)
{
    struct Case {
        Qt::MouseButton button;
        QPointF release;
        int clicks;
    };
    // A release at x 200 is outside the 60-pixel-wide label, so there is no click, and the right
    // button never clicks. OnMouseDown and OnMouseUp still run once in all three cases.
    for (const Case& c : {Case{Qt::LeftButton, {10, 5}, 1}, Case{Qt::LeftButton, {200, 5}, 0},
                          Case{Qt::RightButton, {10, 5}, 0}}) {
        LLabel label;
        label.resize(60, 20);
        int clicks = 0;
        std::vector<Qt::MouseButton> downs, ups;
        label.OnClick = [&](QObject* sender) {
            EXPECT_EQ(sender, &label);
            ++clicks;
        };
        label.OnMouseDown = [&](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) { downs.push_back(button); };
        label.OnMouseUp = [&](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) { ups.push_back(button); };
        SendMouse(label, QEvent::MouseButtonPress, {10, 5}, c.button, c.button);
        SendMouse(label, QEvent::MouseButtonRelease, c.release, c.button, Qt::NoButton);
        EXPECT_EQ(clicks, c.clicks) << c.button << " released at " << c.release.x();
        EXPECT_EQ(downs, std::vector<Qt::MouseButton>{c.button});
        EXPECT_EQ(ups, std::vector<Qt::MouseButton>{c.button});
    }
}

TEST(LLabel, MovesReportTheHeldButtonAndLeavingIsReported)
{
    LLabel label;
    label.resize(60, 20);
    std::vector<Qt::MouseButton> moves;
    int leaves = 0;
    label.OnMouseMove = [&](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) { moves.push_back(button); };
    label.OnMouseLeave = [&](QObject*) { ++leaves; };
    SendMouse(label, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    // Each move reports a single held button: with left and right both held it is left, and with
    // only right held it is right.
    SendMouse(label, QEvent::MouseMove, {6, 5}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    SendMouse(label, QEvent::MouseMove, {7, 5}, Qt::NoButton, Qt::RightButton);
    QEvent leave(QEvent::Leave);
    // A Leave event sent straight to the label runs OnMouseLeave once.
    QCoreApplication::sendEvent(&label, &leave);
    EXPECT_EQ(moves, (std::vector<Qt::MouseButton>{Qt::NoButton, Qt::LeftButton, Qt::RightButton}));
    EXPECT_EQ(leaves, 1);
    // Mouse tracking is on, so moves with no button held are reported too.
    EXPECT_TRUE(label.hasMouseTracking());
}
