#include "ChannelPlotSetup.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/PlotScale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

// A channel plot alone, shown, with one curve from -3 dB at its left end to 6 dB at its right.
struct PlotNavigation : ::testing::Test {
    LMyFFTDrawPhase control;
    std::vector<double> curve;

    void SetUp() override
    {
        SetUpAsChannelPlot(control);
        for (int i = 0; i < 4096; ++i)
            curve.push_back(-3 + 9.0 * i / 4095);
        control.FFTDraw(curve.data(), 4096, 1, clRed, TMyPlotStyle::Line);
        control.show();
        control.UpdateCurvePage();
    }

    QPoint Inside(int x, int y) const { return control.PlotAreaOrigin() + QPoint(x, y); }
    double PixelsX() const { return (3840.0 - 966.0) / control.GetPlotWidth(); }
    double PixelsY() const { return 36.0 / control.GetPlotHeight(); }
    const AxisRange& X() const { return control.Settings().x; }
    const AxisRange& Y() const { return control.Settings().y; }
    // The box's pixels in the bright green of its text, which no grid or axis line reaches.
    int InkInCoordinateBox() const
    {
        const QRect box = control.CoordinateBox();
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor pixel = control.Screen().pixelColor(x, y);
                ink += pixel.green() > 0xC0 && pixel.red() < 0x40 && pixel.blue() < 0x40;
            }
        return ink;
    }
};

// A left drag of 20 px right and 10 px down: the ranges move by what those pixels stand for.
TEST_F(PlotNavigation, LeftDragPansOrZoomsAsTheKeysSay)
{
    enum Kind { Pan, Zoom, Still };
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers shift;
        bool mouseControl;
        Kind kind;
    };
    const Case cases[] = {
        {"plain", Qt::LeftButton, Qt::NoModifier, true, Pan},
        {"shift", Qt::LeftButton, Qt::ShiftModifier, true, Pan},
        {"ctrl and alt", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, true, Pan},
        {"alt", Qt::LeftButton, Qt::AltModifier, true, Zoom},
        {"right button", Qt::RightButton, Qt::NoModifier, true, Still},
        {"mouse control off", Qt::LeftButton, Qt::NoModifier, false, Still},
    };
    for (const Case& c : cases) {
        control.SetXYMinMax(966, 3840, -18, 18);
        control.SetMouseControl(c.mouseControl);
        const double dx = 20 * PixelsX();
        const double dy = 10 * PixelsY();
        control.MouseDown1(c.button, c.shift, Inside(400, 100));
        control.MouseMove1(c.shift, Inside(420, 110));
        control.MouseUp1(c.button, c.shift, Inside(420, 110));
        switch (c.kind) {
        case Pan:
            EXPECT_NEAR(X().min, 966 - dx, 1e-9) << c.what;
            EXPECT_NEAR(X().max, 3840 - dx, 1e-9) << c.what;
            EXPECT_NEAR(Y().min, -18 + dy, 1e-9) << c.what;
            EXPECT_NEAR(Y().max, 18 + dy, 1e-9) << c.what;
            break;
        case Zoom:
            EXPECT_NEAR(X().min, 966 + dx, 1e-9) << c.what;
            EXPECT_NEAR(X().max, 3840 - dx, 1e-9) << c.what;
            EXPECT_NEAR(Y().min, -18 - dy, 1e-9) << c.what;
            EXPECT_NEAR(Y().max, 18 + dy, 1e-9) << c.what;
            break;
        case Still:
            EXPECT_EQ(X().min, 966) << c.what;
            EXPECT_EQ(Y().max, 18) << c.what;
            break;
        }
        // The pointer's values follow every move, pan or not, taken in the range after it.
        EXPECT_DOUBLE_EQ(control.MouseX(), control.PlotX(Inside(420, 110).x())) << c.what;
        EXPECT_DOUBLE_EQ(control.MouseY(), control.PlotY(Inside(420, 110).y())) << c.what;
    }
}

// On a Log axis a quarter of the width stands for half of its two decades.
TEST_F(PlotNavigation, PanOnALogAxisDividesTheBounds)
{
    control.SetXAxisFormat(TMyAxisFormat::Log);
    control.SetXYMinMax(10, 1000, -18, 18);
    const int quarter = control.GetPlotWidth() / 4;
    control.MouseDown1(Qt::LeftButton, Qt::NoModifier, Inside(100, 50));
    control.MouseMove1(Qt::NoModifier, Inside(100 + quarter, 50));
    const double factor = std::pow(10.0, quarter * 2.0 / control.GetPlotWidth());
    EXPECT_NEAR(X().min, 10 / factor, 1e-9);
    EXPECT_NEAR(X().max, 1000 / factor, 1e-9);
}

// Every pixel the band changed is inverted and lies on its outline, so drawing it again over
// the same outline takes it away. The coordinate box, which a band's move redraws, is left out.
void ExpectOnlyTheOutlineInverted(const QImage& before, const QImage& now, const QRect& band, const QRect& box)
{
    int changed = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            const QRgb was = before.pixel(x, y);
            const QRgb is = now.pixel(x, y);
            if (was == is || box.contains(x, y))
                continue;
            ++changed;
            EXPECT_EQ(is & 0xFFFFFF, ~was & 0xFFFFFF) << x << "," << y;
            const bool onOutline = ((x == band.x() || x == band.x() + band.width()) && y >= band.y() &&
                                    y <= band.y() + band.height()) ||
                                   ((y == band.y() || y == band.y() + band.height()) && x >= band.x() &&
                                    x <= band.x() + band.width());
            EXPECT_TRUE(onOutline) << x << "," << y;
        }
    EXPECT_GT(changed, 0);
}

TEST_F(PlotNavigation, RubberBandIsInvertedOnTheScreenAndZoomedTo)
{
    const QImage before = control.Screen().copy();
    const QPoint anchor = Inside(600, 150);
    control.MouseDown1(Qt::LeftButton, Qt::ControlModifier, anchor);
    ASSERT_TRUE(control.RubberBand());
    EXPECT_EQ(*control.RubberBand(), QRect(anchor, QSize(2, 2)));
    ExpectOnlyTheOutlineInverted(before, control.Screen(), *control.RubberBand(), control.CoordinateBox());

    // Dragged up and left: the band spans from the pointer to the anchor, the first outline is
    // gone and the box shows where the pointer is.
    const QPoint corner = Inside(300, 40);
    control.MouseMove1(Qt::ControlModifier, corner);
    EXPECT_EQ(*control.RubberBand(), QRect(corner, QSize(300, 110)));
    ExpectOnlyTheOutlineInverted(before, control.Screen(), *control.RubberBand(), control.CoordinateBox());
    EXPECT_EQ(X().min, 966) << "a rubber band moves no range until it is let go";

    const double left = control.PlotX(corner.x());
    const double right = control.PlotX(anchor.x());
    const double top = control.PlotY(corner.y());
    const double bottom = control.PlotY(anchor.y());
    control.MouseUp1(Qt::LeftButton, Qt::ControlModifier, anchor);
    EXPECT_FALSE(control.RubberBand());
    EXPECT_DOUBLE_EQ(X().min, left);
    EXPECT_DOUBLE_EQ(X().max, right);
    EXPECT_DOUBLE_EQ(Y().min, bottom);
    EXPECT_DOUBLE_EQ(Y().max, top);
}

TEST_F(PlotNavigation, DoubleClickFitsTheRangesToTheCurves)
{
    control.SetXAutoScale(true);
    control.SetYAutoScale(true);
    control.MouseDown1(Qt::LeftButton, Qt::NoModifier, Inside(400, 100));
    control.MouseMove1(Qt::NoModifier, Inside(450, 130));
    control.MouseUp1(Qt::LeftButton, Qt::NoModifier, Inside(450, 130));
    ASSERT_NE(X().min, 0);

    control.SetMouseControl(false);
    control.DblClick1();
    EXPECT_NE(X().min, 0) << "mouse control off";
    control.SetMouseControl(true);
    control.DblClick1();
    EXPECT_EQ(X().min, 0);
    EXPECT_EQ(X().max, 4095);
    EXPECT_DOUBLE_EQ(Y().min, -3);
    EXPECT_DOUBLE_EQ(Y().max, 6);
}

TEST(PlotCoordinates, TextsTakeEachAxisLabelFormat)
{
    const LabelFormat x{FloatFormat::General, 4, 4};
    const LabelFormat y{FloatFormat::General, 5, 4};
    struct Case {
        double x, y;
        const char* xText;
        const char* yText;
    };
    const Case cases[] = {
        {2000, 6, "x = 2000", "y = 6"},
        {1234.567, -3.14159, "x = 1235", "y = -3.1416"},
        {0, 0, "x = 0", "y = 0"},
    };
    for (const Case& c : cases) {
        const MouseCoordinateTexts texts = CoordinateTexts(c.x, c.y, x, y);
        EXPECT_EQ(texts.x, c.xText);
        EXPECT_EQ(texts.y, c.yText);
    }
}

// A hover shows the box; a pan does not redraw it; with the box switched off it has no place.
TEST_F(PlotNavigation, CoordinateBoxShowsWhereThePointerIs)
{
    const QRect box = control.CoordinateBox();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(box.right(), 1070 - 5 - 1);
    EXPECT_EQ(box.top(), control.PlotAreaOrigin().y() + 4);
    EXPECT_EQ(InkInCoordinateBox(), 0);

    control.MouseMove1(Qt::NoModifier, Inside(500, 60));
    EXPECT_GT(InkInCoordinateBox(), 0);

    control.UpdateCurvePage();
    control.MouseDown1(Qt::LeftButton, Qt::NoModifier, Inside(500, 60));
    control.MouseMove1(Qt::NoModifier, Inside(510, 60));
    EXPECT_EQ(InkInCoordinateBox(), 0) << "a pan leaves the box out";
    control.MouseUp1(Qt::LeftButton, Qt::NoModifier, Inside(510, 60));

    control.SetShowCoordinates(false);
    EXPECT_TRUE(control.CoordinateBox().isEmpty());
    const QImage before = control.Screen().copy();
    control.MouseMove1(Qt::NoModifier, Inside(520, 60));
    EXPECT_EQ(control.Screen(), before);
}

TEST(PlotNavigationBeforeLayout, AMoveOnAPlotNeverShownChangesNothing)
{
    LMyFFTDrawPhase control;
    control.MouseDown1(Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    control.MouseMove1(Qt::NoModifier, QPoint(40, 40));
    EXPECT_TRUE(std::isfinite(control.Settings().x.min));
    EXPECT_EQ(control.MouseX(), 0);
}

// The plot reports a release that never came, so its owner's drag ends with the grab.
TEST(PlotMouseGrab, ALostReleaseIsReportedOnce)
{
    QWidget window;
    auto* control = new LMyFFTDrawPhase(&window);
    control->setMouseTracking(true);
    window.show();
    std::vector<QString> heard;
    control->OnMouseUp = [&](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        heard.push_back(button == Qt::LeftButton ? "left up" : "right up");
    };
    control->OnMouseMove = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { heard.push_back("move"); };
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(50, 50), QPointF(control->mapToGlobal(QPoint(50, 50))), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(control, &event);
    };

    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    // The release went elsewhere: the next move without the button reports it first.
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(heard, (std::vector<QString>{"move", "left up", "move", "move"}));

    // Without mouse tracking no move comes between: the next press tells.
    heard.clear();
    control->setMouseTracking(false);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(heard, (std::vector<QString>{"left up"}));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);

    // The window losing activation hands its shown children the news.
    heard.clear();
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(heard, (std::vector<QString>{"right up", "right up"})) << "the lost one, the real one, no more";
}

} // namespace
