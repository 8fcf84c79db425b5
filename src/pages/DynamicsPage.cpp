/*
 * Builds and runs a dynamics page from a DynamicsPageKind. Build places one strip per channel of
 * the side into the parameter box, each holding a fader and a box per value. It also places a
 * level column for the selected channel and one per channel into the response box. Controls are
 * found again later by names made from a prefix, the kind's family, the value name and the channel
 * suffix, and each carries its channel as Tag. A fader change rewrites its box and redraws the
 * curve, then calls the kind's setter and propagation through the host. selected tracks the chosen
 * channel and drawn the one the plot shows.
 */
#include "pages/DynamicsPage.h"

#include "controls/LProgressBar.h"
#include "controls/TransferPlot.h"
#include "pages/ChannelNames.h"
#include "pages/DynamicsPageLayout.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/ComponentRegistry.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LPanel.h"
#include "platform/LSlider.h"
#include "platform/LXYPlot.h"
#include "protocol/ChannelIndex.h"

#include <array>

namespace Layout = DynamicsPageLayout;

namespace {

constexpr int SliderPageSize = 10;
constexpr int ScaleFontSize = 7;
constexpr int HeadingPixelSize = 16;
constexpr int LimiterHeight = 22;

// Cells fill a two-column grid row by row: cell 3 sits in the right column of the second row.
QRect Cell(int cell)
{
    return {Layout::CellLeft + (cell % 2) * Layout::CellWidth, Layout::CellTop + (cell / 2) * Layout::CellRowStep,
            Layout::CellWidth, Layout::CellHeight};
}

int ColumnLeft(int k)
{
    return Layout::ColumnLeft + k * Layout::ColumnStep;
}

} // namespace

// Both the selection and the drawn channel start at the side's first channel.
DynamicsPage::DynamicsPage(PageHost& host, const DynamicsPageKind& kind)
    : host(host), kind(kind), selected(kind.firstChannel), drawn(kind.firstChannel)
{
}

QString DynamicsPage::ControlName(const char* prefix, const char* value, int channel) const
{
    return QLatin1String(prefix) + QLatin1String(kind.family) + QLatin1String(value) + ChannelSuffix(channel);
}

QString DynamicsPage::ChannelText(int channel, const char* between) const
{
    // Channels count from 1 within their side: for the gate, whose first channel is 0, channel 2
    // with between " " gives "In 3".
    return QLatin1String(kind.side) + QLatin1String(between) + QString::number(channel - kind.firstChannel + 1);
}

void DynamicsPage::Build()
{
    // The window must have made the parameter and response boxes before Build; the found pointers
    // are dereferenced unchecked.
    auto& parameters = *host.FindControlAs<QWidget>(QStringLiteral("rzgParam") + QLatin1String(kind.family));
    for (int k = 0; k < ChannelIndex::ChannelsPerSide; ++k)
        BuildStrip(parameters, kind.firstChannel + k);
    auto& response = *host.FindControlAs<QWidget>(QStringLiteral("rzgFft") + QLatin1String(kind.family));
    auto* heading = PlaceControl<LLabel>(response, QStringLiteral("lb%1Name").arg(QLatin1String(kind.family)), Layout::Heading);
    heading->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(HeadingPixelSize);
    heading->setFont(font);
    heading->SetFontColor(clWhite);
    BuildLevelColumns(response);
}

void DynamicsPage::BuildStrip(QWidget& box, int channel)
{
    const int k = channel - kind.firstChannel;
    auto* strip = PlaceControl<LGroupBox>(box, ControlName("rzg", "", channel),
                                          Layout::Strip.translated(Layout::StripLeft + k * Layout::StripStep, 0), channel);
    auto* caption = PlaceControl<LLabel>(*strip, ControlName("lb", "", channel), Layout::StripCaption, channel);
    caption->setAlignment(Qt::AlignCenter);
    caption->SetCaption(ChannelText(channel, ""));
    // Clicking the caption selects the strip's channel, as clicking its faders and boxes does.
    BindSelection(caption);
    for (const DynamicsValue& value : kind.values) {
        auto* group = PlaceControl<LPanel>(*strip, ControlName("rzg", value.name, channel), Cell(value.cell), channel);
        group->SetBorder(false);
        PlaceControl<LLabel>(*group, ControlName("lb", value.name, channel), Layout::ValueCaption, channel)
            ->setAlignment(Qt::AlignCenter);
        auto* text = PlaceControl<LEdit>(*group, ControlName("cvd", value.name, channel), Layout::ValueBox, channel);
        text->setAlignment(Qt::AlignCenter);
        auto* slider = new LSlider(Qt::Vertical, group);
        slider->setObjectName(ControlName("is", value.name, channel));
        slider->setGeometry(Layout::ValueSlider);
        SetTag(slider, channel);
        slider->SetMin(value.min);
        slider->SetMax(value.max);
        slider->SetPageSize(SliderPageSize);
        slider->SetThumb(LSlider::Thumb::Blue);
        // The box's first text comes from the fader's position, read after its range has been set.
        text->setText(value.entry().displayText(slider->GetPosition()));
        // The handlers capture a pointer into kind.values, so the kind's value data must outlive
        // these controls.
        const DynamicsValue* bound = &value;
        slider->OnChange = [this, bound](QObject* sender) { ValueChange(sender, *bound); };
        // Only Return and Enter apply the typed value; other keys pass through untouched.
        text->OnKeyDown = [this, bound](QObject* sender, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter)
                return;
            ApplyTypedValue(sender, *bound);
            // The key is cleared once the value has been applied.
            key = 0;
        };
        text->OnExit = [this, bound](QObject* sender) { ApplyTypedValue(sender, *bound); };
        BindSelection(slider);
        BindSelection(text);
    }
}

void DynamicsPage::BindSelection(QObject* control)
{
    // One handler serves every control, because each control carries its channel as its Tag.
    const MouseEvent select = [this](QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        SelectChannel(GetTag(sender));
    };
    // Each control class has its own OnMouseDown member, so the handler is set per type; a control
    // of any other type gets none.
    if (auto* slider = qobject_cast<LSlider*>(control))
        slider->OnMouseDown = select;
    else if (auto* box = qobject_cast<LEdit*>(control))
        box->OnMouseDown = select;
    else if (auto* label = qobject_cast<LLabel*>(control))
        label->OnMouseDown = select;
}

void DynamicsPage::BuildLevelColumns(QWidget& box)
{
    const QString family = QLatin1String(kind.family);
    const QString side = QLatin1String(kind.side);
    // The selected channel's column carries no channel suffix: "pbLevelCompOut".
    struct ColumnPlan {
        QString suffix;
        QRect place;
        QString head;
        MeterPlace meter;
        bool detail;
    };
    // The selected channel's column comes first and starts headed with the first channel;
    // SelectChannel rewrites that head later.
    std::vector<ColumnPlan> columns{{side, Layout::DetailColumn, ChannelText(kind.firstChannel, " "), kind.detailMeter, true}};
    for (int k = 0; k < ChannelIndex::ChannelsPerSide; ++k) {
        const int channel = kind.firstChannel + k;
        columns.push_back({ChannelSuffix(channel), Layout::Column.translated(ColumnLeft(k), 0), ChannelText(channel, ""),
                           kind.columnMeter, false});
    }
    for (const ColumnPlan& column : columns) {
        auto* panel = PlaceControl<LPanel>(box, "plLevel" + family + column.suffix, column.place);
        auto* head = PlaceControl<LLabel>(*panel, "lbHead" + family + column.suffix, Layout::ColumnHead);
        head->setAlignment(Qt::AlignCenter);
        head->SetCaption(column.head);
        MakeMeter(*PlaceControl<LProgressBar>(*panel, "pbLevel" + family + column.suffix,
                                              {Layout::MeterLeft, column.meter.top, Layout::MeterWidth, column.meter.height}),
                  kind.meter);
        // Only a kind with a limiter gets a lamp, placed LimiterTopAboveMeter above the meter's
        // top.
        if (kind.limiter)
            MakeMeter(*PlaceControl<LProgressBar>(*panel, "pbLimit" + family + column.suffix,
                                                  {Layout::MeterLeft, column.meter.top - Layout::LimiterTopAboveMeter,
                                                   Layout::MeterWidth, LimiterHeight}),
                      MeterKind::Limiter);
        for (const ScaleMark& mark : kind.scale) {
            // A scale mark uses its detail top in the selected channel's column and its column top
            // elsewhere.
            auto* label = PlaceControl<LLabel>(*panel, "lb" + QLatin1String(mark.name) + family + column.suffix,
                                               {Layout::ScaleLeft, column.detail ? mark.detailTop : mark.columnTop,
                                                Layout::ScaleWidth, Layout::ScaleHeight});
            label->SetCaption(QLatin1String(mark.caption));
            label->SetFontSize(ScaleFontSize);
        }
    }
}

bool DynamicsPage::DrawCurve(int channel)
{
    // Four slots fit the compressor's four values; the gate fills only the first three.
    std::array<int, 4> positions{};
    for (std::size_t i = 0; i < kind.values.size(); ++i) {
        auto* slider = host.FindControlAs<LSlider>(ControlName("is", kind.values[i].name, channel));
        // A missing fader stops the drawing before the plot, drawn or the heading change.
        if (!slider)
            return false;
        positions[i] = slider->GetPosition();
    }
    if (auto* plot = host.FindControlAs<LXYPlot>(QStringLiteral("ip") + QLatin1String(kind.family))) {
        // The curve gets only the positions in use, in the kind's value order.
        ShowTransfer(*plot, kind.curve(std::span<const int>(positions).first(kind.values.size())));
        plot->update();
    }
    // drawn follows the channel even when the plot is not found.
    drawn = channel;
    if (auto* heading = host.FindControlAs<LLabel>(QStringLiteral("lb%1Name").arg(QLatin1String(kind.family))))
        heading->SetCaption(HeadingText());
    return true;
}

QString DynamicsPage::HeadingText() const
{
    // The channel with a space, then two spaces, then the kind's heading text in the current
    // language.
    return ChannelText(drawn, " ") + QStringLiteral("  ") + host.GetSidText(QLatin1String(kind.headingKey));
}

void DynamicsPage::SelectChannel(int channel)
{
    // The curve is drawn first; when it cannot be, neither the detail column's head nor the
    // selection changes.
    if (!DrawCurve(channel))
        return;
    if (auto* head = host.FindControlAs<LLabel>(QStringLiteral("lbHead") + QLatin1String(kind.family) + QLatin1String(kind.side)))
        head->SetCaption(ChannelText(channel, " "));
    selected = channel;
}

void DynamicsPage::ValueChange(QObject* sender, const DynamicsValue& value)
{
    auto* slider = qobject_cast<LSlider*>(sender);
    // Changes made while the window refreshes from the model are ignored here, leaving the boxes,
    // curve and sends to the refresh.
    if (!slider || host.IsRefreshing())
        return;
    const int channel = GetTag(slider);
    const int position = slider->GetPosition();
    // The moved fader's channel becomes the selected one even when a later step returns early.
    selected = channel;
    auto* text = host.FindControlAs<LEdit>(ControlName("cvd", value.name, channel));
    if (!text)
        return;
    text->setText(value.entry().displayText(position));
    // The curve is drawn before sending, so a channel with a missing fader never reaches the
    // setter or the propagation.
    if (!DrawCurve(channel))
        return;
    (host.*kind.setParam)(channel, value.field, position);
    (host.*kind.propagate)(channel, value.field, position);
}

void DynamicsPage::ApplyTypedValue(QObject* sender, const DynamicsValue& value)
{
    auto* box = qobject_cast<LEdit*>(sender);
    if (!box)
        return;
    // The matching fader is found through the box's Tag channel.
    auto* slider = host.FindControlAs<LSlider>(ControlName("is", value.name, GetTag(box)));
    if (!slider)
        return;
    ApplyTypedEntry(*box, *slider, value.entry());
}

void DynamicsPage::RefreshChannel(int channel, bool drawCurve)
{
    for (const DynamicsValue& value : kind.values) {
        auto* slider = host.FindControlAs<LSlider>(ControlName("is", value.name, channel));
        auto* text = host.FindControlAs<LEdit>(ControlName("cvd", value.name, channel));
        // The loop stops at the first missing pair: values already handled keep their new
        // positions and no curve is drawn.
        if (!slider || !text)
            return;
        slider->SetPosition(value.stored(host.UnitControl(), channel));
        // The text is taken from the fader's position after it is set, not from the stored value,
        // so both show the same value.
        text->setText(value.entry().displayText(slider->GetPosition()));
    }
    // Drawing here leaves selected as it was.
    if (drawCurve)
        DrawCurve(channel);
}

void DynamicsPage::AddHeightRules(const DynamicsPageKind& kind, std::vector<ResizeRule>& rules)
{
    using Property = ResizeRule::Property;
    const QString family = QLatin1String(kind.family);
    const auto addColumn = [&](const QString& suffix, const MeterPlace& meter, bool detail) {
        // Each column's panel keeps the detail column's design height as its base.
        rules.push_back({"plLevel" + family + suffix, Property::Height, Layout::DetailColumn.height()});
        rules.push_back({"pbLevel" + family + suffix, Property::Height, meter.height, meter.growthNumerator, 9});
        rules.push_back({"pbLevel" + family + suffix, Property::Top, meter.top, 1, 9});
        if (kind.limiter)
            rules.push_back({"pbLimit" + family + suffix, Property::Height, LimiterHeight, 1, 9});
        for (std::size_t j = 0; j < kind.scale.size(); ++j) {
            const ScaleMark& mark = kind.scale[j];
            // Scale mark j moves down by j + 1 ninths, so the marks spread out evenly as the
            // window grows.
            rules.push_back({"lb" + QLatin1String(mark.name) + family + suffix, Property::Top,
                             detail ? mark.detailTop : mark.columnTop, static_cast<int>(j) + 1, 9});
        }
    };
    addColumn(QLatin1String(kind.side), kind.detailMeter, true);
    for (int k = 0; k < ChannelIndex::ChannelsPerSide; ++k)
        addColumn(ChannelSuffix(kind.firstChannel + k), kind.columnMeter, false);
}

void DynamicsPage::AddWidthRules(const DynamicsPageKind& kind, std::vector<ResizeRule>& rules)
{
    using Property = ResizeRule::Property;
    const QString family = QLatin1String(kind.family);
    rules.push_back({"ip" + family, Property::Width, 587});
    rules.push_back({"lb" + family + "Name", Property::Width, Layout::Heading.width()});
    // Only the per-channel columns get a left rule; the selected channel's column keeps its place.
    for (int k = 0; k < ChannelIndex::ChannelsPerSide; ++k)
        rules.push_back({"plLevel" + family + ChannelSuffix(kind.firstChannel + k), Property::Left, ColumnLeft(k)});
}
