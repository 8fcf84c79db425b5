#pragma once

#include "controls/LMyFFTDrawPhase.h"

#include "support/WidgetEvents.h"

#include <QPoint>

#include <cmath>

// Where a pointer stands on a response plot, in pixels of the control, and the mouse actions
// of a marker drag.
namespace PlotPointer {

// The pixel column of a frequency.
inline int ColumnOf(const LMyFFTDrawPhase& plot, double hertz)
{
    const double bin = 4096 * std::log(hertz) / std::log(48000.0);
    return plot.PlotAreaOrigin().x() + static_cast<int>(std::lround(plot.ScreenX(bin)));
}

// The pixel row of a level in dB on the magnitude axis.
inline int RowOf(const LMyFFTDrawPhase& plot, double decibels)
{
    const AxisRange& y = plot.Settings().y;
    return plot.PlotAreaOrigin().y() +
           static_cast<int>(std::lround((y.max - decibels) / (y.max - y.min) * plot.GetPlotHeight()));
}

inline QPoint MarkerOf(const LMyFFTDrawPhase& plot, int slot)
{
    return plot.PlotAreaOrigin() + plot.GetBlockPos(slot);
}

inline void Press(LMyFFTDrawPhase& plot, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(plot, QEvent::MouseButtonPress, at, button, button);
}

inline void Move(LMyFFTDrawPhase& plot, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    SendMouse(plot, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void Release(LMyFFTDrawPhase& plot, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(plot, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

} // namespace PlotPointer
