#pragma once

#include "platform/PlotMapping.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

class LXYPlot;

// One data channel of an XY plot: a line through its points, optionally with markers.
class XYPlotChannel {
public:
    struct Style {
        QColor color = Qt::white;
        double lineWidth = 1.0;
        Qt::PenStyle lineStyle = Qt::SolidLine;
        bool markers = false;
        double markerSize = 5.0;
        double markerPenWidth = 1.5;
    };

    explicit XYPlotChannel(LXYPlot& owner);

    // Removes the first count points (all of them when count exceeds the number held).
    void DeletePoints(int count);
    void AddXY(double x, double y);
    int Count() const { return static_cast<int>(points.size()); }
    QPointF Point(int index) const { return points.at(static_cast<std::size_t>(index)); }

    void SetStyle(const Style& value);
    const Style& GetStyle() const { return style; }

private:
    LXYPlot& owner;
    std::vector<QPointF> points;
    Style style;
};

// An XY plot with fixed axes and any number of data channels, drawn in the plot look.
class LXYPlot : public QWidget {
    Q_OBJECT
public:
    struct Axis {
        double minimum = 0;
        double maximum = 100;
        double labelStep = 10; // labels and grid lines from the minimum on
    };

    explicit LXYPlot(QWidget* parent = nullptr);
    ~LXYPlot() override;

    void SetXAxis(const Axis& axis);
    void SetYAxis(const Axis& axis);

    // Adds a channel and returns its index.
    int AddChannel(const XYPlotChannel::Style& style);
    int ChannelCount() const { return static_cast<int>(channels.size()); }
    // Null for an index without a channel.
    XYPlotChannel* Channel(int index);

    // Where data lands on the widget.
    PlotMapping Mapping() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintGrid(QPainter& painter, const PlotMapping& mapping) const;
    void PaintChannel(QPainter& painter, const PlotMapping& mapping, const XYPlotChannel& channel) const;

    Axis xAxis;
    Axis yAxis;
    std::vector<std::unique_ptr<XYPlotChannel>> channels;
};
