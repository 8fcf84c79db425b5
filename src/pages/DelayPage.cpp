/*
 * Builds and runs the delay page. Each channel gets a row in the response box (dash line, marker,
 * time label), and a vertical fader and text box in the parameter box; two choice groups pick the
 * fader side and the display unit. Every control is created by name and tagged with its channel,
 * and FindRow finds a row's controls again by name, so each handler works from the sender's tag.
 * The fader holds the value: dragging on a dash line or typing in a box moves it, and its change
 * handler moves the marker, rewrites both read-outs, sends the delay and passes it on through
 * PropagateDelay. The height and width rules tell the resizer how each part scales.
 */
#include "pages/DelayPage.h"

#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/DelayEntry.h"
#include "pages/DelayLine.h"
#include "pages/DelayPageLayout.h"
#include "pages/DelayRows.h"
#include "pages/PageControls.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LPanel.h"
#include "platform/LSlider.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

namespace Layout = DelayPageLayout;

namespace {

using ChannelIndex::ChannelsPerSide;
using ChannelIndex::FirstOutput;

constexpr int ChannelCount = 2 * ChannelsPerSide;
constexpr int FaderPageSize = 6;
constexpr int ChoiceGroup = 1;

QString SideName(bool outputs)
{
    return outputs ? QStringLiteral("Out") : QStringLiteral("In");
}

int FirstChannel(bool outputs)
{
    return outputs ? FirstOutput : 0;
}

// The time label's place beside a marker.
QPoint TimeLabelPlace(const QWidget& marker)
{
    // The label starts just right of the marker, a quarter of the marker's height below its top.
    return {marker.x() + marker.width(), marker.y() + marker.height() / 4};
}

} // namespace

void DelayPage::Build()
{
    // Build needs both boxes to exist already; they are dereferenced without a check.
    auto& response = *host.FindControlAs<QWidget>("rzgFftDelay");
    auto& parameters = *host.FindControlAs<QWidget>("rzgParamDelay");
    for (const bool outputs : {false, true}) {
        BuildRows(response, outputs);
        BuildSliders(parameters, outputs);
    }
    BuildChoices(parameters);
}

void DelayPage::BuildRows(QWidget& box, bool outputs)
{
    const QString side = SideName(outputs);
    auto* caption = PlaceControl<LLabel>(box, "lbFftDelay" + side, outputs ? Layout::OutputCaption : Layout::InputCaption);
    auto* panel = PlaceControl<LPanel>(box, "plFftDelay" + side, outputs ? Layout::OutputRows : Layout::InputRows);
    panel->SetColor(clBlack);
    panel->SetBorder(false);
    // The input rows are kept current but no part of the editor shows them.
    caption->setVisible(outputs);
    panel->setVisible(outputs);
    const int lineLeft = outputs ? Layout::OutputLineLeft : Layout::InputLineLeft;
    const int lineWidth = outputs ? Layout::OutputLineWidth : Layout::InputLineWidth;
    for (int k = 0; k < ChannelsPerSide; ++k) {
        const int channel = FirstChannel(outputs) + k;
        const QString suffix = ChannelSuffix(channel);
        // Rows are numbered from 1 within a side, matching the row numbers AddHeightRules gives
        // the resizer.
        const int top = DelayRows::RowTop(k + 1);
        auto* rowCaption = PlaceControl<LLabel>(
            *panel, "lbDelayShow" + suffix, Layout::RowCaption.translated(0, DelayRows::RowCaptionTop(k + 1)), channel);
        rowCaption->SetCaption(suffix);
        rowCaption->SetFontColor(clWhite);
        rowCaption->setAlignment(Qt::AlignCenter);
        auto* line = PlaceControl<DelayLineLabel>(*panel, "lbDelayLine" + suffix, {lineLeft, top, lineWidth, Layout::LineHeight},
                                                  channel);
        // The marker and time label let the pointer through, so presses over them still land on
        // this line.
        line->OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
            lbDelayLineInAMouseDown(s, b, m, p);
        };
        line->OnMouseMove = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
            lbDelayLineInAMouseMove(s, b, m, p);
        };
        line->OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
            lbDelayLineInAMouseUp(s, b, m, p);
        };
        auto* marker = PlaceControl<DelayMarker>(
            *panel, "imDelay" + suffix, {DelayRows::MarkerOrigin, top, Layout::MarkerSide, Layout::MarkerSide}, channel);
        auto* time = PlaceControl<LLabel>(*panel, "lbFftDelayTime" + suffix, {TimeLabelPlace(*marker), Layout::TimeLabelSize},
                                          channel);
        time->SetFontColor(clWhite);
        time->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void DelayPage::BuildSliders(QWidget& box, bool outputs)
{
    const QString side = SideName(outputs);
    auto* panel = PlaceControl<LPanel>(box, "rzpDelay" + side, Layout::SliderPanel);
    panel->SetBorder(false);
    PlaceControl<LLabel>(*panel, outputs ? QStringLiteral("lbDelayOutput") : QStringLiteral("lbDelayInput"),
                         Layout::SliderPanelCaption);
    for (int k = 0; k < ChannelsPerSide; ++k) {
        const int channel = FirstChannel(outputs) + k;
        const QString suffix = ChannelSuffix(channel);
        const int left = Layout::ColumnLeft + k * Layout::ColumnStep;
        auto* caption = PlaceControl<LLabel>(*panel, "lbDelayColumn" + suffix,
                                             {left, Layout::ColumnCaptionTop, Layout::ColumnWidth, Layout::ColumnCaptionHeight},
                                             channel);
        caption->SetCaption(suffix);
        caption->setAlignment(Qt::AlignCenter);
        // The fader runs 0..DelayRows::MaxSamples, and its position is the sample count sent by
        // SetDelay.
        LSlider* slider = PlaceSlider(*panel, "isDelay" + suffix,
                                      {left + (Layout::ColumnWidth - Layout::FaderWidth) / 2, Layout::FaderTop,
                                       Layout::FaderWidth, Layout::FaderHeight},
                                      0, DelayRows::MaxSamples, Qt::Vertical);
        // isDelayInAChange reads this tag to find the row to update.
        SetTag(slider, channel);
        slider->SetPageSize(FaderPageSize);
        slider->OnChange = [this](QObject* sender) { isDelayInAChange(sender); };
        auto* entry = PlaceControl<LEdit>(*panel, "cvdDelay" + suffix, {left, Layout::BoxTop, Layout::ColumnWidth, Layout::BoxHeight},
                                          channel);
        // This text stands until the first change or unit rewrite.
        entry->setText(QStringLiteral("0.00ms"));
        entry->setAlignment(Qt::AlignCenter);
        entry->OnKeyDown = [this](QObject* sender, int& key, Qt::KeyboardModifiers shift) { cvdDelayInBKeyDown(sender, key, shift); };
        entry->OnExit = [this](QObject* sender) { cvdDelayInAExit(sender); };
    }
    // The output sliders lie in front at start.
    panel->raise();
}

void DelayPage::BuildChoices(QWidget& box)
{
    const auto placeGroup = [&box](const char* name, const char* caption) {
        auto* group = PlaceControl<LGroupBox>(box, QLatin1String(name), Layout::ChoiceGroup);
        PlaceControl<LLabel>(*group, QLatin1String(caption), Layout::ChoiceCaption);
        return group;
    };
    const auto placeButton = [](QWidget& group, const QString& name, int tag) {
        auto* button = PlaceControl<LBitmapButton>(
            group, name, {{Layout::ChoiceButtonLeft, Layout::ChoiceButtonTop + tag * Layout::ChoiceButtonStep}, Layout::ChoiceButtonSize},
            tag);
        button->SetGroupIndex(ChoiceGroup);
        // Only the tag-0 button of each group starts down: the input side and the millisecond
        // unit.
        button->SetDown(tag == 0);
        return button;
    };
    // The side selector lies behind the unit choice: only a press on a row switches the sliders' side.
    auto* select = placeGroup("rzgDelaySelect", "lbDelaySel");
    for (const bool outputs : {false, true})
        placeButton(*select, "rzbDelaySel" + SideName(outputs), outputs ? 1 : 0)->OnClick = [this](QObject* sender) {
            rzbDelaySelInClick(sender);
        };
    auto* units = placeGroup("rzgUint", "lbDelayUnit");
    for (int unit = DelayUnitMs; unit <= DelayUnitFeet; ++unit)
        placeButton(*units, QStringLiteral("rzbUnit%1").arg(unit), unit)->OnClick = [this](QObject* sender) {
            rzbUnit0Click(sender);
        };
    units->raise();
}

std::optional<DelayPage::Row> DelayPage::FindRow(int channel) const
{
    const QString suffix = ChannelSuffix(channel);
    Row row{host.FindControlAs<LSlider>("isDelay" + suffix), host.FindControlAs<LEdit>("cvdDelay" + suffix),
            host.FindControlAs<QWidget>("imDelay" + suffix), host.FindControlAs<LLabel>("lbDelayLine" + suffix),
            host.FindControlAs<LLabel>("lbFftDelayTime" + suffix)};
    // A row counts only with all five controls; if any one is missing, every caller skips the
    // channel.
    if (!row.slider || !row.box || !row.marker || !row.line || !row.time)
        return std::nullopt;
    return row;
}

void DelayPage::isDelayInAChange(QObject* sender)
{
    // RefreshRow places fader and marker itself, so nothing is sent back to the unit while the
    // host refreshes.
    if (host.IsRefreshing())
        return;
    auto* slider = qobject_cast<LSlider*>(sender);
    if (!slider)
        return;
    const int channel = GetTag(slider);
    const std::optional<Row> row = FindRow(channel);
    if (!row)
        return;
    const int position = slider->GetPosition();
    // The marker's left comes from the position scaled to the line's width through
    // DelayRows::MarkerLeft.
    const int markerLeft = DelayRows::MarkerLeft(position, row->line->width());
    row->marker->move(markerLeft, row->marker->y());
    row->time->move(TimeLabelPlace(*row->marker));
    // Both read-outs use the unit held by the unit control, so they always agree.
    const QString text = DelayText(position, host.UnitControl().GetDelayUnit());
    row->box->setText(text);
    row->time->SetCaption(text);
    // The position fits in 16 bits because the fader range is 0..MaxSamples.
    host.UnitControl().SetDelay(channel, static_cast<std::uint16_t>(position));
    host.PropagateDelay(channel, position, markerLeft);
}

void DelayPage::rzbUnit0Click(QObject* sender)
{
    const int unit = GetTag(sender);
    // The texts change even during a refresh; only sending the unit waits until the refresh is
    // over.
    WriteTexts(unit);
    if (!host.IsRefreshing())
        host.UnitControl().SetDelayUnit(static_cast<std::uint16_t>(unit));
}

// Markers stay: only the read-outs change unit. A channel without its controls ends the rewrite.
void DelayPage::WriteTexts(int unit)
{
    // Example: if channel 3 lacks a control, channels 0..2 get the new unit's text and the later
    // channels keep their old text.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const std::optional<Row> row = FindRow(channel);
        if (!row)
            return;
        const QString text = DelayText(row->slider->GetPosition(), unit);
        row->box->setText(text);
        row->time->SetCaption(text);
    }
}

void DelayPage::lbDelayLineInAMouseDown(QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint pointer)
{
    const int channel = GetTag(sender);
    const std::optional<Row> row = FindRow(channel);
    // Matching the tag alone could hit another control of the channel; requiring the row's own
    // line means only a dash line starts a drag.
    if (!row || row->line != sender)
        return;
    auto* side = host.FindControlAs<LBitmapButton>(channel >= FirstOutput ? QStringLiteral("rzbDelaySelOut")
                                                                          : QStringLiteral("rzbDelaySelIn"));
    if (side) {
        // Pressing the side selector brings the row's fader panel to the front, as a click on the
        // button would, and SetDown keeps that button shown pressed.
        side->Click();
        side->SetDown(true);
    }
    // Only a press inside the marker's hit zone starts a drag; a press elsewhere on the line just
    // switches the side.
    if (DelayRows::InHitZone(pointer, row->marker->x(), row->line->height()))
        delayDragging = true;
}

void DelayPage::lbDelayLineInAMouseMove(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pointer)
{
    const std::optional<Row> row = FindRow(GetTag(sender));
    if (!row || row->line != sender)
        return;
    if (button == Qt::NoButton)
        delayDragging = false;
    if (!delayDragging) {
        const bool near = DelayRows::InHitZone(pointer, row->marker->x(), row->line->height());
        // When not dragging, the cursor only shows whether a press here would grab the marker.
        row->line->setCursor(near ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    const DelayRows::DragStep step = DelayRows::DragTo(pointer.x(), row->line->width());
    // The fader takes the dragged position, and the dash caption is redrawn to reach MarkerOrigin
    // plus the travel.
    row->slider->SetPosition(step.position);
    row->line->SetCaption(DelayLineText(DelayRows::MarkerOrigin + step.travel));
}

void DelayPage::lbDelayLineInAMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    // Any release on a line ends the drag, wherever the pointer is.
    delayDragging = false;
}

void DelayPage::cvdDelayInBKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers)
{
    // Only Return or Enter applies the text; other keys pass through untouched.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ApplyTypedText(sender);
}

void DelayPage::cvdDelayInAExit(QObject* sender)
{
    // Leaving the box also applies the text, so a value typed without Enter still takes effect.
    ApplyTypedText(sender);
}

void DelayPage::ApplyTypedText(QObject* sender)
{
    auto* box = qobject_cast<LEdit*>(sender);
    if (!box)
        return;
    // The box's tag names the channel whose fader receives the typed value.
    auto* slider = host.FindControlAs<LSlider>("isDelay" + ChannelSuffix(GetTag(box)));
    if (!slider)
        return;
    // The entry is built for the unit on display, so typed text is read in the same unit the box
    // shows.
    ApplyTypedEntry(*box, *slider, DelayEntry(host.UnitControl().GetDelayUnit()));
}

void DelayPage::rzbDelaySelInClick(QObject* sender)
{
    // Tag 0 selects the input panel; any other tag selects the output panel.
    const QString panel = GetTag(sender) == 0 ? QStringLiteral("rzpDelayIn") : QStringLiteral("rzpDelayOut");
    if (auto* sliders = host.FindControlAs<QWidget>(panel))
        sliders->raise();
}

void DelayPage::DrawDelayLine(int channel)
{
    const std::optional<Row> row = FindRow(channel);
    if (!row)
        return;
    row->time->move(TimeLabelPlace(*row->marker));
    // The dash caption is sized to the marker's current left, and the time label follows the
    // marker.
    row->line->SetCaption(DelayLineText(row->marker->x()));
}

void DelayPage::RefreshRow(int channel)
{
    const std::optional<Row> row = FindRow(channel);
    if (!row)
        return;
    // The marker is moved here directly, because isDelayInAChange does nothing while the host is
    // refreshing.
    row->slider->SetPosition(host.UnitControl().GetDelay(channel));
    row->marker->move(DelayRows::MarkerLeft(row->slider->GetPosition(), row->line->width()), row->marker->y());
}

// A unit from a damaged image names no button: no button is pressed and the texts show milliseconds.
void DelayPage::ShowDelayUnit()
{
    const int unit = host.UnitControl().GetDelayUnit();
    // The button is found by the unit number in its name, the same name BuildChoices gave it.
    auto* button = host.FindControlAs<LBitmapButton>(QStringLiteral("rzbUnit%1").arg(unit));
    if (!button) {
        WriteTexts(unit);
        return;
    }
    // Set down before the click, so the rewrite in rzbUnit0Click runs with this button already
    // pressed.
    button->SetDown(true);
    button->Click();
}

void DelayPage::AddHeightRules(std::vector<ResizeRule>& rules)
{
    for (const char* panel : {"plFftDelayIn", "plFftDelayOut"})
        rules.push_back({QLatin1String(panel), ResizeRule::Property::Height, Layout::OutputRows.height()});
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const QString suffix = ChannelSuffix(channel);
        // The remainder gives the row number within the side, so the first output gets row 1, like
        // k + 1 in BuildRows.
        const int row = channel % FirstOutput + 1;
        for (const char* family : {"imDelay", "lbDelayLine"})
            rules.push_back({family + suffix, ResizeRule::Property::Top, DelayRows::RowTop(row), row, 1, 8});
        rules.push_back({"lbDelayShow" + suffix, ResizeRule::Property::Top, DelayRows::RowCaptionTop(row), row, 1, 8});
    }
}

void DelayPage::AddWidthRules(std::vector<ResizeRule>& rules)
{
    using Property = ResizeRule::Property;
    for (const char* name : {"plFftDelayIn", "lbFftDelayIn"})
        rules.push_back({QLatin1String(name), Property::Width, Layout::InputRows.width(), 1, 2});
    for (const char* name : {"plFftDelayOut", "lbFftDelayOut"})
        rules.push_back({QLatin1String(name), Property::Width, Layout::OutputRows.width()});
    for (int k = 0; k < ChannelsPerSide; ++k) {
        // Input lines use the channel suffixes from 0; output lines use the suffixes from
        // FirstOutput.
        rules.push_back({"lbDelayLine" + ChannelSuffix(k), Property::Width, Layout::InputLineWidth, 1, 2});
        rules.push_back({"lbDelayLine" + ChannelSuffix(FirstOutput + k), Property::Width, Layout::OutputLineWidth});
    }
}

bool DelayPage::PlaceMarkers()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const std::optional<Row> row = FindRow(channel);
        // Returns false at the first channel that lacks controls; markers of the earlier channels
        // have already moved.
        if (!row)
            return false;
        // Each marker is placed from its fader and the line's current width, and its time label
        // follows it.
        row->marker->move(DelayRows::MarkerLeft(row->slider->GetPosition(), row->line->width()), row->marker->y());
        row->time->move(TimeLabelPlace(*row->marker));
    }
    return true;
}
