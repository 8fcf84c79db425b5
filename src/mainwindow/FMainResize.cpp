// Layout on resize: extra height and width beyond the design size go to the pages.

#include "mainwindow/TfmMain.h"

#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/ResizeRules.h"
#include "protocol/ChannelIndex.h"

#include <QResizeEvent>

void TfmMain::resizeEvent(QResizeEvent* event)
{
    LForm::resizeEvent(event);
    FormResize();
}

void TfmMain::FormResize()
{
    const int r = height() - MainWindowLayout::DesignSize.height();
    const int w = width() - MainWindowLayout::DesignSize.width();
    // Below the design size a direction keeps the layout of the last resize that reached it.
    if (r >= 0) {
        extraHeight = r;
        if (!ApplyResizeRules(HeightRules(), r))
            return;
    }
    if (w >= 0 && !ApplyResizeRules(WidthRules(), w))
        return;
    // The delay rows are trimmed only once start-up is over, as the refresh does.
    if (dialogs.fmLinkSel)
        for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
            DrawDelayLine(channel);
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
