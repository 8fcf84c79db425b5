#pragma once

#include "controls/MeterKinds.h"
#include "controls/TransferCurve.h"
#include "pages/ResizeRule.h"
#include "pages/TypedEntry.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

class LEdit;
class LSlider;
class LUnitControl;
class PageHost;
class QObject;
class QWidget;

// One value of a dynamics strip: its control names, the field number its setter and
// propagation take, its slider range and where it sits in the strip's grid.
struct DynamicsValue {
    const char* name; // "Threshold": isCompThresholdOut1, cvdCompThresholdOut1 ...
    int field;
    int min;
    int max;
    int cell; // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    TypedEntryField (*entry)();
    // The slider position the model holds for the channel.
    int (*stored)(const LUnitControl& model, int channel);
};

// One mark of a level column's scale: its name part ("Clip": lbClipCompOut1), its text, and
// its tops in the selected channel's column and in each channel's own, at the design size.
struct ScaleMark {
    const char* name;
    const char* caption;
    int detailTop;
    int columnTop;
};

// A meter's place in its column at the design size and how it grows with the window: its
// height takes growthNumerator / 9 of the extra height, and it moves down by a ninth.
struct MeterPlace {
    int top;
    int height;
    int growthNumerator;
};

// What tells the compressor page (outputs) from the gate page (inputs).
struct DynamicsPageKind {
    const char* family;     // "Comp", "Gate"
    const char* side;       // "Out", "In": also the channels' texts, "Out 3", "Out3"
    const char* headingKey; // the language key after the channel in the heading
    int firstChannel;
    std::span<const DynamicsValue> values;
    MeterKind meter;
    bool limiter; // a limiter lamp beside each meter
    std::span<const ScaleMark> scale;
    MeterPlace detailMeter;
    MeterPlace columnMeter;
    // The channel's transfer curve from its strip's slider positions, in value order.
    TransferPoints (*curve)(std::span<const int> positions);
    // The model setter and the propagation to linked channels, through the window.
    void (PageHost::*setParam)(int channel, int field, int position);
    void (PageHost::*propagate)(int channel, int field, int position);
};

const DynamicsPageKind& CompressorPageKind();
const DynamicsPageKind& GatePageKind();

// The compressor page (page 16) or the gate page (page 20): a strip of faders with boxes per
// channel, and the transfer curve, heading and level column of the selected channel.
class DynamicsPage {
public:
    DynamicsPage(PageHost& host, const DynamicsPageKind& kind);

    // Places the strips and the level columns into the page's boxes and binds the handlers;
    // the window has made the transfer plot.
    void Build();

    // Makes the channel the selected one: its curve, both headings and the level column.
    // A channel whose faders are missing changes nothing.
    void SelectChannel(int channel);
    int SelectedChannel() const { return selected; }
    // The channel whose curve the plot shows, which the heading names.
    int DrawnChannel() const { return drawn; }
    // The heading for the channel last drawn, in the current language.
    QString HeadingText() const;

    // A fader moved: shows, stores, sends and propagates the value (nothing while refreshing).
    void ValueChange(QObject* sender, const DynamicsValue& value);
    // Return in a box or leaving it: the typed value goes to the box's fader.
    void ApplyTypedValue(QObject* sender, const DynamicsValue& value);

    // The channel's faders and boxes from the model, under the window's refreshing flag;
    // drawCurve also draws the channel's curve and heading, leaving the selection.
    void RefreshChannel(int channel, bool drawCurve);

    static void AddHeightRules(const DynamicsPageKind& kind, std::vector<ResizeRule>& rules);
    static void AddWidthRules(const DynamicsPageKind& kind, std::vector<ResizeRule>& rules);

    // Control names: "is" + family + value + channel suffix, and the like.
    QString ControlName(const char* prefix, const char* value, int channel) const;

private:
    void BuildStrip(QWidget& box, int channel);
    void BuildLevelColumns(QWidget& box);
    void BindSelection(QObject* control);
    // Draws the channel's curve and heading; false when one of its faders is missing.
    bool DrawCurve(int channel);
    QString ChannelText(int channel, const char* between) const;

    PageHost& host;
    const DynamicsPageKind& kind;
    int selected;
    int drawn;
};
