#pragma once

#include <QString>

#include <vector>

// Where the total curves of other channels lie on a plot, and the names of the toggles that
// show them. Plots are numbered as the window's: 0..15 the channel plots, 16 the gain-in and 17
// the gain-out overview.
namespace OverlayPlot {
inline constexpr int InputOverview = 16;
inline constexpr int OutputOverview = 17;
// Channel plots keep the copies of the other channels' totals from this section on.
inline constexpr int FirstCopySlot = 18;
} // namespace OverlayPlot

bool IsChannelPlot(int plot);
// The overview of the channel's side.
int OverviewOf(int channel);

// The section and curve id that hold the channel's total on the plot: 18 + Y for input Y on an
// input plot, m + 10 for output m on an output plot, the channel itself on an overview.
int OverlaySlot(int plot, int channel);

// The channels the plot can show, in order: the seven others of its side on a channel plot, the
// eight of its side on an overview, none on any other plot.
std::vector<int> OverlaidChannels(int plot);

// vrbShow<Y>In<X> and vrbShow<m>Out<n> on the channel plots, vrbShow<X>Gain and vrbShow<n>Gain
// on the overviews.
QString OverlayToggleName(int plot, int channel);
// The row that holds a plot's toggles: rzgFftShowChIn<X>, rzgFftShowChOut<n>, and
// rzgFftShowChIn, rzgFftShowChOut on the Gain page.
QString OverlayRowName(int plot);
