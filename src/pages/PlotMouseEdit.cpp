/*
 * Lets the user drag EQ band and cut-filter markers on the plot controls. Bind routes each plot's
 * press, move and release here. A press finds the marker under the pointer with HitSlot, selects a
 * band through its button and stores the slot in dragPoint, which also sets the EQ page's dragging
 * flag. A move with no drag only sets the cursor. A move during a drag turns the pointer into a
 * frequency and gain: DragBand writes a band at once and leaves the read-outs to a timer, while
 * DragCut moves a cut filter's slider and model. Release restores the read-out colour and ends the
 * drag.
 */
#include "pages/PlotMouseEdit.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "pages/BandSections.h"
#include "pages/BandSelection.h"
#include "pages/ChannelNames.h"
#include "pages/ChannelTexts.h"
#include "pages/CutFilterPage.h"
#include "pages/EqEditPage.h"
#include "pages/PageHost.h"
#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PlotCount = 19;
// The x axis counts curve bins: bin b stands for SampleRate^(b / CurveBins) Hz, so bin 2048 gives
// the square root of 48000, about 219 Hz.
constexpr double SampleRate = 48000;
constexpr double CurveBins = 4096;
// A dragged frequency under LowestGridHz is raised to LowestHz, and one above HighestHz is lowered
// to it.
constexpr double LowestHz = 19.7;
constexpr double LowestGridHz = 19.6;
constexpr double HighestHz = 20160;
constexpr double GainLimit = 12;
// How near a marker the pointer must be: pixels across, whole decibels up and down.
constexpr int HitPixels = 5;
constexpr int HitDecibels = 2;
// A screen of 96 pixels per inch scales the hover test's pixels by this.
constexpr int PlainDpi = 96;
// At 96 dpi both x values are multiplied by 1.5 before the 5-pixel test, so hovering must come
// within about 3.3 raw pixels; a press always tests at scale 1.
constexpr double PlainDpiHoverScale = 1.5;
// The frequency box of a cut filter while its marker is dragged.
constexpr TColor DraggedTextColor = 0x008000;
constexpr TColor ReadOutTextColor = clLime;

// The plot index of a plot control: its channel, 16 and 17 for the overviews; -1 for none.
int PlotIndexOf(PageHost& host, const QObject* sender)
{
    // Plots are matched by address; indices whose kind is None are never compared, so their plots
    // give -1 like an unknown sender.
    for (int index = 0; index < PlotCount; ++index)
        if (KindOf(index) != ChannelKind::None && &host.PlotControlOf(index) == sender)
            return index;
    return -1;
}

// Only input and output channels draw the two cut-filter markers.
bool HasCutFilters(int channel)
{
    const ChannelKind kind = KindOf(channel);
    return kind == ChannelKind::Input || kind == ChannelKind::Output;
}

QString CutName(int slot)
{
    return slot == PlotMouseEdit::LowCutSlot ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
}

} // namespace

// A QPointer turns null when its plot is deleted first, so only plots still alive have their
// handlers cleared.
PlotMouseEdit::~PlotMouseEdit()
{
    for (LMyFFTDrawPhase* plot : boundPlots) {
        if (!plot)
            continue;
        plot->OnMouseDown = nullptr;
        plot->OnMouseMove = nullptr;
        plot->OnMouseUp = nullptr;
    }
}

// The handlers capture this, and each call appends the plots to boundPlots again. Mouse tracking
// delivers moves with no button held, which the hover cursor needs.
void PlotMouseEdit::Bind()
{
    for (int index = 0; index < PlotCount; ++index) {
        LMyFFTDrawPhase& plot = host.PlotControlOf(index);
        boundPlots.emplace_back(&plot);
        plot.setMouseTracking(true);
        plot.OnMouseDown = [this](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
            fftDrawInAMouseDown(sender, button, at);
        };
        plot.OnMouseMove = [this](QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint at) {
            fftDrawInAMouseMove(sender, at);
        };
        plot.OnMouseUp = [this](QObject* sender, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
            fftDrawInAMouseUp(sender);
        };
    }
}

// Depth scales the offset from the plot area's top by the y span: with a plot 200 pixels high, an
// axis from -12 to 12 and the pointer 50 pixels down, it is 50 / 200 * 24 = 6 dB.
PlotMouseEdit::Pointer PlotMouseEdit::Measure(const LMyFFTDrawPhase& plot, QPoint at) const
{
    const QPoint origin = plot.PlotAreaOrigin();
    const AxisRange& x = plot.Settings().x;
    const AxisRange& y = plot.Settings().y;
    const double pixelX = at.x() - origin.x();
    return {pixelX, (at.y() - origin.y()) / static_cast<double>(plot.GetPlotHeight()) * (y.max - y.min),
            x.min + pixelX / plot.GetPlotWidth() * (x.max - x.min)};
}

double PlotMouseEdit::ReferenceGain(const TMyPEQAllpass& editor, int slot)
{
    return slot < LowCutSlot ? editor.GetGainValue(slot) : 0;
}

// With y.min -12 and a band at +6 dB, depth 6.4 truncates to 6, giving a level of -6 and level +
// gain of 0: a hit. Depth 8.5 gives -4 + 6 = 2, which is not under 2: a miss.
bool PlotMouseEdit::Hits(const LMyFFTDrawPhase& plot, const TMyPEQAllpass& editor, int slot, QPoint at,
                         double scale) const
{
    const Pointer pointer = Measure(plot, at);
    const double gain = ReferenceGain(editor, slot);
    const int pointerX = static_cast<int>(pointer.pixelX * scale);
    const int markerX = static_cast<int>(plot.GetBlockPos(slot).x() * scale);
    // The level is counted downwards from the axis top, so a marker at gain g sits at -g;
    // a negative gain is taken a decibel lower, as the drag does.
    const double level = std::trunc(pointer.depth) + plot.Settings().y.min + (gain < 0 ? 1 : 0);
    return std::abs(pointerX - markerX) < HitPixels && std::trunc(std::abs(level + gain)) < HitDecibels;
}

// Bands are tried from 0 upwards before the cut filters, so where markers overlap, the lowest band
// wins.
int PlotMouseEdit::HitSlot(const LMyFFTDrawPhase& plot, const TMyPEQAllpass& editor, QPoint at, double scale) const
{
    const int index = PlotIndexOf(host, &plot);
    if (KindOf(index) == ChannelKind::None)
        return NoDrag;
    for (int band = 0; band < editor.GetChannelNumber(); ++band)
        if (Hits(plot, editor, band, at, scale))
            return band;
    if (HasCutFilters(index))
        for (int slot : {LowCutSlot, HighCutSlot})
            if (Hits(plot, editor, slot, at, scale))
                return slot;
    return NoDrag;
}

void PlotMouseEdit::SetDragPoint(int slot)
{
    dragPoint = slot;
    eqEdit.SetDragging(slot != NoDrag);
}

void PlotMouseEdit::fftDrawInAMouseDown(QObject* sender, Qt::MouseButton button, QPoint at)
{
    // A press that hits nothing, or any button but the left, leaves no drag running.
    SetDragPoint(NoDrag);
    const int index = PlotIndexOf(host, sender);
    if (KindOf(index) == ChannelKind::None || button != Qt::LeftButton)
        return;
    auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(index));
    if (!editor)
        return;
    const int slot = HitSlot(host.PlotControlOf(index), *editor, at, 1.0);
    if (slot == NoDrag)
        return;
    // A band is first selected through its own button, as a click would select it; a band without
    // that button starts no drag.
    if (slot < LowCutSlot) {
        auto* bandButton = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(slot, index));
        if (!bandButton)
            return;
        bandButton->SetDown(true);
        bandButton->Click();
    }
    SetDragPoint(slot);
}

void PlotMouseEdit::fftDrawInAMouseMove(QObject* sender, QPoint at)
{
    // lastMove is shared by all plots, so a move to the same coordinates on another plot is
    // dropped as well.
    if (at == lastMove)
        return;
    lastMove = at;
    const int index = PlotIndexOf(host, sender);
    if (KindOf(index) == ChannelKind::None)
        return;
    auto* editor = host.FindControlAs<TMyPEQAllpass>("peqPeq" + ChannelSuffix(index));
    if (!editor)
        return;
    LMyFFTDrawPhase& plot = host.PlotControlOf(index);
    if (dragPoint == NoDrag) {
        const double scale = plot.logicalDpiX() == PlainDpi ? PlainDpiHoverScale : 1.0;
        plot.setCursor(HitSlot(plot, *editor, at, scale) == NoDrag ? Qt::ArrowCursor : Qt::CrossCursor);
        return;
    }
    const Pointer pointer = Measure(plot, at);
    const double reference = ReferenceGain(*editor, dragPoint);
    // This uses the same offset as Hits. With y.min -12, depth 3.57 and a reference of 0 or more,
    // the level is -8.43 and the gain is trunc(84.3) * 0.1 = 8.4 dB: one decimal, truncated toward
    // zero.
    const double level =
        std::clamp(pointer.depth + plot.Settings().y.min + (reference < 0 ? 1 : 0), -GainLimit, GainLimit);
    const double gain = std::trunc(-level * 10) * 0.1;
    // The bin's frequency goes through the frequency coding and back, so the band gets the value
    // that the coding returns.
    double frequency = DecodeFrequency(EncodeFrequency(std::pow(SampleRate, pointer.frequencyBin / CurveBins)));
    if (frequency < LowestGridHz)
        frequency = LowestHz;
    frequency = std::min(frequency, HighestHz);
    if (dragPoint < LowCutSlot)
        DragBand(index, *editor, frequency, gain);
    else
        DragCut(index, *editor, frequency);
}

// Needs the band's button and the channel's key-hint label. The editor and the model take the new
// values on every move; the read-outs and the redraw wait for the timer.
void PlotMouseEdit::DragBand(int channel, TMyPEQAllpass& editor, double frequency, double gain)
{
    const int band = dragPoint;
    auto* bandButton = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(band, channel));
    if (!bandButton || !host.FindControl("lbFftParam" + ChannelSuffix(channel)))
        return;
    const double q = editor.GetQValue(band);
    const int type = editor.GetTypeValue(band);
    editor.SetFreqValue(band, frequency);
    editor.SetGainValue(band, gain);
    bandButton->SetDown(true);
    const bool bypass = editor.GetBypassValue(band);
    // Each move overwrites pending, so the timer shows only the latest position.
    pending = PendingBand{channel, band, type, frequency, gain, q, bypass};
    tmMouseEqCurve.SetEnabled(true);
    editor.SetNowIndex(band);
    host.UnitControl().SetPeqBand(channel, band, BandRecord(gain, frequency, q, type), bypass ? 1 : 0);
}

// The timer is disabled first, so it runs once for each time DragBand enables it.
void PlotMouseEdit::tmMouseEqCurveTimer()
{
    tmMouseEqCurve.SetEnabled(false);
    const PendingBand band = pending;
    eqEdit.ShowEqValues(band.channel, true, band.q, band.gain, band.frequency);
    eqEdit.FocusEqFreqEdit(band.channel);
    auto* label = host.FindControlAs<QWidget>("lbFftParam" + ChannelSuffix(band.channel));
    if (!label)
        return;
    label->show();
    eqEdit.DrawBand(band.channel, band.band, band.type, band.gain, band.frequency, band.q, band.bypass);
}

void PlotMouseEdit::DragCut(int channel, TMyPEQAllpass& editor, double frequency)
{
    if (!HasCutFilters(channel))
        return;
    const bool lowCut = dragPoint == LowCutSlot;
    const QString side = PageSuffixOf(channel);
    const QString which = CutName(dragPoint);
    auto* box = host.FindControlAs<LEdit>("cvd" + which + "Freq" + side);
    auto* slider = host.FindControlAs<LSlider>("is" + which + "Freq" + side);
    const auto filter = lowCut ? CutFilterPage::Filter::LowCut : CutFilterPage::Filter::HighCut;
    const int slope = cutFilters.PageSlopeType(filter);
    // A missing box or slider, or a slope below 0 from the cut page, drops this move.
    if (!box || !slider || slope < 0)
        return;
    if (lowCut)
        box->setText(FrequencyReadOutText(frequency));
    slider->SetPosition(EncodeFrequency(frequency));
    cutFilters.QueueRedraw(filter, channel, static_cast<float>(frequency), slope);

    // The slider's own handler has stored the filter already; this stores it once more with
    // the slope the model holds, as the processor has always been sent it.
    LUnitControl& model = host.UnitControl();
    TwoWords record = model.GetCutFilters(channel);
    // The slider position goes into the upper 16 bits and the lower 16 are kept: w0 0x00AB0012
    // with position 150 (0x96) becomes 0x00960012. The low cut is in w0, the high cut in w1.
    const auto code = static_cast<std::uint32_t>(slider->GetPosition()) << 16;
    if (lowCut) {
        record.w0 = (record.w0 & 0xFFFF) | code;
        model.SetHighPass(channel, record);
    } else {
        record.w1 = (record.w1 & 0xFFFF) | code;
        model.SetLowPass(channel, record);
    }

    // A band that is still selected is deselected and its button released, so a cut drag leaves no
    // band highlighted.
    const int band = editor.GetNowIndex();
    if (band != BandSelection::NoBand) {
        auto* bandButton = host.FindControlAs<LBitmapButton>(BandSelection::ButtonName(band, channel));
        if (!bandButton)
            return;
        editor.SetNowIndex(BandSelection::NoBand);
        editor.SetNowIndex(BandSelection::RemoveHighlight);
        BandSelection::ReleaseButton(*bandButton);
    }
    box->SetFontColor(DraggedTextColor);
}

// Any button ends a drag. The read-outs take their normal colour back: the dark boxes of the
// page do not show black text.
void PlotMouseEdit::fftDrawInAMouseUp(QObject* sender)
{
    const int index = PlotIndexOf(host, sender);
    if (index < 0)
        return;
    // Plots below FirstOutput use the input page's boxes; every other plot uses the output page's.
    const QString side = PageSuffixOf(index < ChannelIndex::FirstOutput ? 0 : ChannelIndex::FirstOutput);
    auto* lowCut = host.FindControlAs<LEdit>("cvdLowCutFreq" + side);
    auto* highCut = host.FindControlAs<LEdit>("cvdHighCutFreq" + side);
    for (LEdit* box : {lowCut, highCut})
        if (box)
            box->SetFontColor(ReadOutTextColor);
    SetDragPoint(NoDrag);
}
