// The main window's client area under the mouse wheel: it scrolls only when the window is smaller
// than its design size. The window manager's frame and the menu bar on a desk leave the client a
// little less room than the design at the design size, which the page must not scroll over.

#include "desk/OnTheDesk.h"

#include "mainwindow/MainWindowLayout.h"
#include "support/EditorStart.h"

#include <QEvent>
#include <QScrollArea>

namespace {

// Counts the wheel events that reach the widget.
class WheelCount : public QObject {
public:
    explicit WheelCount(QWidget& widget) { widget.installEventFilter(this); }
    int Seen() const { return seen; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++seen;
        return false;
    }

private:
    int seen = 0;
};

struct WheelCase {
    const char* name;
    QSize outer;
    bool scrolls;
};

using ClientAreaOnTheDesk = OnTheDesk;

TEST_F(ClientAreaOnTheDesk, TheWheelScrollsThePageOnlyBelowTheDesignSize)
{
    Start(NoDevices());
    ASSERT_TRUE(Run(ToDemoMode()));
    auto& area = *Main().findChild<QScrollArea*>("scrClient");
    const QWidget& client = *area.widget();
    const QWidget& plot = Control(Main(), "fftDrawGainIn");
    const QWidget& preset = Control(Main(), "rzgPreset");
    const WheelCount wheels(*area.viewport());
    const QSize design = MainWindowLayout::DesignSize;

    for (const WheelCase& sized : {WheelCase{"the design size", design, false},
             WheelCase{"above the design size", design + QSize(40, 60), false},
             WheelCase{"below the design height", design - QSize(0, 100), true},
             WheelCase{"the design size again", design, false}}) {
        SCOPED_TRACE(sized.name);
        Main().resize(sized.outer - (Main().frameGeometry().size() - Main().size()));
        const int wheelsBefore = wheels.Seen();
        ASSERT_TRUE(Run({
            {[&] { return Main().frameGeometry().size() == sized.outer && IsUp(Main()) && desk.Shows(plot); },
                [&] {
                    EXPECT_EQ(client.pos(), QPoint(0, 0)) << "the page starts at its top";
                    desk.Wheel(plot, -3);
                },
                Named(Main(), "up at the size")},
            {[&] { return wheels.Seen() > wheelsBefore; }, [] {}, "the wheel reached the client area"},
        }));
        EXPECT_EQ(client.y() < 0, sized.scrolls) << "the page is at " << client.y();
        if (!sized.scrolls) {
            const QRect presetInView(preset.mapTo(area.viewport(), QPoint(0, 0)), preset.size());
            EXPECT_TRUE(area.viewport()->rect().contains(presetInView)) << "the preset box is whole";
        }
    }
}

} // namespace
