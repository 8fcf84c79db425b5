/*
 * Draws an XY plot: a background, a grid with labels at fixed steps along each axis, and then each
 * channel's points joined by a line, with optional square markers. The axes and the widget size
 * feed one PlotMapping per paint, and the grid and the channels are drawn through it. Channels are
 * owned by the plot and hold a reference back to it, so adding points or changing a style repaints
 * the plot.
 */
#include "platform/LXYPlot.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"
#include "platform/core/CFormat.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double LeftMargin = 36;
constexpr double BottomMargin = 20;
constexpr double TopMargin = 8;
constexpr double RightMargin = 12;
// More lines than this on one axis is a configuration error; the grid then stops.
constexpr int MaxGridLines = 200;

// The values from the minimum on, one step apart, up to the maximum.
std::vector<double> AxisStops(const LXYPlot::Axis& axis)
{
    std::vector<double> stops;
    // The negated tests also reject NaN values, which yield no stops at all.
    if (!(axis.labelStep > 0) || !(axis.maximum > axis.minimum))
        return stops;
    // At most MaxGridLines + 1 stops are produced, whatever the range and step.
    for (int i = 0; i <= MaxGridLines; ++i) {
        const double value = axis.minimum + i * axis.labelStep;
        // The tiny tolerance keeps a last stop that lands on the maximum only up to rounding
        // error; for 0..100 in steps of 10, this gives the 11 stops 0, 10, ..., 100.
        if (value > axis.maximum + axis.labelStep * 1e-9)
            break;
        stops.push_back(value);
    }
    return stops;
}

QString AxisLabel(double value)
{
    return FloatToStrF(value, FloatFormat::General, 6, 0);
}

} // namespace

XYPlotChannel::XYPlotChannel(LXYPlot& ownerPlot) : owner(ownerPlot) {}

void XYPlotChannel::DeletePoints(int count)
{
    // A negative count deletes nothing, and a count above Count() deletes every point.
    const auto removed = static_cast<std::ptrdiff_t>(std::clamp(count, 0, Count()));
    points.erase(points.begin(), points.begin() + removed);
    owner.update();
}

void XYPlotChannel::AddXY(double x, double y)
{
    points.emplace_back(x, y);
    owner.update();
}

void XYPlotChannel::SetStyle(const Style& value)
{
    style = value;
    owner.update();
}

LXYPlot::LXYPlot(QWidget* parent) : QWidget(parent) {}

LXYPlot::~LXYPlot() = default;

void LXYPlot::SetXAxis(const Axis& axis)
{
    xAxis = axis;
    update();
}

void LXYPlot::SetYAxis(const Axis& axis)
{
    yAxis = axis;
    update();
}

int LXYPlot::AddChannel(const XYPlotChannel::Style& style)
{
    // Each channel sits behind a unique_ptr, so the channel pointers returned by Channel keep
    // working when the vector grows.
    channels.push_back(std::make_unique<XYPlotChannel>(*this));
    channels.back()->SetStyle(style);
    // The new channel is always the last one, so its index is the count minus one.
    return ChannelCount() - 1;
}

XYPlotChannel* LXYPlot::Channel(int index)
{
    if (index < 0 || index >= ChannelCount())
        return nullptr;
    return channels[static_cast<std::size_t>(index)].get();
}

PlotMapping LXYPlot::Mapping() const
{
    // On a widget smaller than the margins, the area shrinks to zero size rather than going
    // negative.
    const QRectF area(LeftMargin, TopMargin, std::max(0.0, width() - LeftMargin - RightMargin),
                      std::max(0.0, height() - TopMargin - BottomMargin));
    return PlotMapping{area, xAxis.minimum, xAxis.maximum, yAxis.minimum, yAxis.maximum};
}

void LXYPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), LookColors::PlotBackground);
    const PlotMapping mapping = Mapping();
    PaintGrid(painter, mapping);
    painter.save();
    // Clipping to the area plus one pixel keeps lines that lie on the frame while cutting off
    // points outside the axes.
    painter.setClipRect(mapping.area.adjusted(-1, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& channel : channels)
        PaintChannel(painter, mapping, *channel);
    painter.restore();
}

void LXYPlot::PaintGrid(QPainter& painter, const PlotMapping& mapping) const
{
    painter.setFont(PlotLabelFont());
    const QFontMetricsF metrics(painter.font());
    const QRectF& area = mapping.area;
    for (double x : AxisStops(xAxis)) {
        // Only the x pixel is used here; the y value passed in just fills the call.
        const double px = mapping.ToPixel(x, yAxis.minimum).x();
        painter.setPen(LookColors::PlotGrid);
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        painter.setPen(Palette::SecondaryText);
        const QString label = AxisLabel(x);
        // Each x label is centred under its grid line, 5 pixels below the area plus the font
        // ascent.
        painter.drawText(QPointF(px - metrics.horizontalAdvance(label) / 2, area.bottom() + metrics.ascent() + 5), label);
    }
    for (double y : AxisStops(yAxis)) {
        const double py = mapping.ToPixel(xAxis.minimum, y).y();
        painter.setPen(LookColors::PlotGrid);
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(Palette::SecondaryText);
        const QString label = AxisLabel(y);
        // Each y label is right-aligned 4 pixels left of the area and centred on its line.
        painter.drawText(QPointF(area.left() - metrics.horizontalAdvance(label) - 4, py + metrics.ascent() / 2 - 1), label);
    }
    painter.setPen(LookColors::PlotAxis);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

void LXYPlot::PaintChannel(QPainter& painter, const PlotMapping& mapping, const XYPlotChannel& channel) const
{
    const XYPlotChannel::Style& style = channel.GetStyle();
    QPainterPath line;
    // Points are joined in the order they were added, not sorted by x.
    for (int i = 0; i < channel.Count(); ++i) {
        const QPointF point = channel.Point(i);
        const QPointF pixel = mapping.ToPixel(point.x(), point.y());
        if (i == 0)
            line.moveTo(pixel);
        else
            line.lineTo(pixel);
    }
    // Round caps and joins soften the corners of thick lines.
    painter.setPen(QPen(style.color, style.lineWidth, style.lineStyle, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    if (!style.markers)
        return;
    painter.setPen(QPen(style.color, style.markerPenWidth));
    for (int i = 0; i < channel.Count(); ++i) {
        const QPointF point = channel.Point(i);
        // The marker square is centred on the point; the default size of 5 puts its corner 2.5
        // pixels up and left of the point.
        const double half = style.markerSize / 2;
        painter.drawRect(QRectF(mapping.ToPixel(point.x(), point.y()) - QPointF(half, half), QSizeF(style.markerSize, style.markerSize)));
    }
}
