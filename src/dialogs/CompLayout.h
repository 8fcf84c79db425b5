#pragma once

#include "dialogs/FaderStripLayout.h"

#include <QSize>

// The bus compressor dialog: four faders in a row, the transfer plot beside them and the
// activity LED under the plot.
namespace CompLayout {
inline constexpr int Top = 8;
inline constexpr QPoint Strip(int column)
{
    return {8 + FaderStripLayout::Pitch * column, Top + 8};
}
inline constexpr int PlotLeft = 8 + 4 * FaderStripLayout::Pitch + 8;
// Wide enough for a label every 10 dB along the input axis.
inline constexpr QRect Plot {PlotLeft, Top, 400, 200};
inline constexpr QRect LedCaption {PlotLeft, 216, 96, 20};
inline constexpr QRect Led {PlotLeft + 104, 218, 40, 16};
inline constexpr QSize Client {PlotLeft + 400 + 8, Top + 8 + FaderStripLayout::Height + 8};
} // namespace CompLayout
