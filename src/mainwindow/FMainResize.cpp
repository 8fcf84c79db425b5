// Layout on resize: extra height and width beyond the design size go to the pages; below the
// design size the client area scrolls.

#include "mainwindow/TfmMain.h"

#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/ResizeRules.h"
#include "protocol/ChannelIndex.h"

#include <QResizeEvent>
#include <QScrollArea>

namespace {

// Below the design size the client scrolls over the layout as the last resize left it, which may
// be larger than the design when the window was bigger before it shrank. At the design size and
// above the client is as big as the window shows it: a window frame and a menu bar a few pixels
// taller than the design allows for take them from the margin below the preset box, and leave the
// wheel nothing to scroll. The scroll bars are set last, so that they show for the range just set.
void FitClientToLayout(QScrollArea& area, const QWidget* pageContainer, bool scrolling)
{
    QSize extent(0, 0);
    if (scrolling) {
        extent = MainWindowLayout::ClientSize;
        if (pageContainer)
            extent += pageContainer->size() - MainWindowLayout::Main.size();
    }
    area.widget()->setMinimumSize(extent);
    const Qt::ScrollBarPolicy policy = scrolling ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    area.setHorizontalScrollBarPolicy(policy);
    area.setVerticalScrollBarPolicy(policy);
}

} // namespace

void TfmMain::resizeEvent(QResizeEvent* event)
{
    LForm::resizeEvent(event);
    FormResize();
}

void TfmMain::showEvent(QShowEvent* event)
{
    LForm::showEvent(event);
    FitOuterSize();
}

// The window system reports the frame once it has framed the window, which comes as a move.
void TfmMain::moveEvent(QMoveEvent* event)
{
    LForm::moveEvent(event);
    FitOuterSize();
}

void TfmMain::FitOuterSize()
{
    const QSize frame = frameGeometry().size() - size();
    if (outerSizeFitted || frame.isNull())
        return;
    outerSizeFitted = true;
    // A window the user has sized already keeps its size.
    if (size() == MainWindowLayout::DesignSize)
        resize(MainWindowLayout::DesignSize - frame);
}

void TfmMain::FormResize()
{
    // Measured on the outer size, so a frame does not count as extra room.
    const QSize outer = frameGeometry().size();
    const int r = outer.height() - MainWindowLayout::DesignSize.height();
    const int w = outer.width() - MainWindowLayout::DesignSize.width();
    const bool complete = LayOutExtraSize(r, w) && delayPage.PlaceMarkers();
    FitClientToLayout(*clientArea, FindComponentAs<QWidget>("rzgMain"), r < 0 || w < 0);
    // The delay rows are trimmed only once start-up is over, as the refresh does.
    if (complete && dialogs.fmLinkSel)
        for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
            DrawDelayLine(channel);
}

// Below the design size a direction keeps the layout of the last resize that reached it.
bool TfmMain::LayOutExtraSize(int r, int w)
{
    if (r >= 0) {
        extraHeight = r;
        if (!ApplyResizeRules(HeightRules(), r))
            return false;
    }
    return w < 0 || ApplyResizeRules(WidthRules(), w);
}

// False when a control of the rules is missing; the rules before it stay applied.
bool TfmMain::ApplyResizeRules(const std::vector<ResizeRule>& rules, int extra)
{
    for (const ResizeRule& rule : rules) {
        auto* control = FindComponentAs<QWidget>(rule.control);
        if (!control)
            return false;
        QRect place = control->geometry();
        const int value = ResizedValue(rule, extra);
        switch (rule.property) {
        case ResizeRule::Property::Left: place.moveLeft(value); break;
        case ResizeRule::Property::Top: place.moveTop(value); break;
        case ResizeRule::Property::Width: place.setWidth(value); break;
        case ResizeRule::Property::Height: place.setHeight(value); break;
        }
        control->setGeometry(place);
    }
    return true;
}
