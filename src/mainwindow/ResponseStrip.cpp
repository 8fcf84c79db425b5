/*
 * Places the controls above one channel's response plot into its response box, each named by a
 * fixed prefix plus the channel's suffix and positioned from ResponseStripLayout.
 */
#include "mainwindow/ResponseStrip.h"

#include "mainwindow/ChannelPageLayout.h"
#include "mainwindow/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "platform/LRadioButton.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

namespace Layout = ResponseStripLayout;

namespace {

// Creates the widget as a child of the box, so it goes with the box, and names, places and tags it
// in one step.
template <typename Widget>
Widget* Place(QWidget& parent, const QString& name, const QRect& geometry, int tag)
{
    auto* widget = new Widget(&parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    SetTag(widget, tag);
    return widget;
}

} // namespace

void BuildResponseStrip(QWidget& responseBox, int channel)
{
    const QString suffix = ChannelSuffix(channel);
    // The effect bus gets no channel label.
    if (channel != ChannelIndex::EffectChannel)
        Place<LLabel>(responseBox, "lbFftChannel" + suffix, Layout::ChannelLabel, channel)->SetFontColor(clLime);
    for (int band = 0; band < LUnitControl::BandCount(channel); ++band) {
        // The buttons sit in a row: band 2 starts two steps right of BandButtonLeft.
        const QRect place(Layout::BandButtonLeft + band * Layout::BandButtonStep, Layout::StripTop,
                          Layout::BandButtonWidth, Layout::StripHeight);
        auto* button = Place<LBitmapButton>(responseBox, QStringLiteral("rzbEq%1").arg(band + 1) + suffix, place, band);
        button->SetCaption(QString::number(band + 1));
        // Each channel's band buttons share group channel + 1, so no two channels share a band
        // group.
        button->SetGroupIndex(channel + 1);
    }
    Place<LLabel>(responseBox, "lbFftParam" + suffix, Layout::ParameterLabel, channel);
    Place<LRadioButton>(responseBox, "rbShowGain" + suffix, Layout::ShowGain, channel)->SetChecked(true);
    Place<LRadioButton>(responseBox, "rbShowPhase" + suffix, Layout::ShowPhase, channel);
    auto* bypass = Place<LBitmapButton>(responseBox, "vrbEqBypass" + suffix, Layout::Bypass, channel);
    bypass->SetFamily(ButtonFamily::Bypass);
    // All bypass buttons share one group, one past the effect bus's band group, and AllowAllUp
    // lets the pressed one be released.
    bypass->SetGroupIndex(ChannelIndex::EffectChannel + 2);
    bypass->SetAllowAllUp(true);
    Place<LBitmapButton>(responseBox, "vrbEqReset" + suffix, Layout::Reset, channel);
    Place<LBitmapButton>(responseBox, "vrbEqShowAll" + suffix, Layout::ShowAll, channel);
}
