#pragma once

#include <QString>
#include <QStringList>

// The read-out texts of the channel pages; pure, so every page and the refresh share them.

// A gain slider position (-280..120, gain code - 280): 0.1 dB steps down to -20 dB, then 0.5 dB steps.
QString FormatGainText(int position);

// A frequency read-out of an EQ band, and of a cut filter set from its slider or the plot: kHz
// from 1000 Hz up, Hz below after a blank, so the read-out keeps its width.
QString FrequencyReadOutText(double hertz);
// A cut filter's frequency as a page load or the whole-window refresh writes it: no blank below 1 kHz.
QString LoadedCutFrequencyText(double hertz);
// An EQ gain slider position 0..240 (120 = 0 dB).
QString EqGainText(int position);
// An EQ Q slider position; positions outside the Q table show its nearest end.
QString EqQText(int position);

// The slope list items of the cut filters: item i is slope type i + 1.
QStringList CutSlopeItems();
// The input sensitivity list: "50dB" down to "0 dB"; item 51 - k shows level byte k.
QStringList SensitivityItems();
inline constexpr int SensitivityItemCount = 51;
// The sensitivity item of a level byte; bytes above the list's range show its first item.
int SensitivityItemOfLevel(int levelByte);

// The dash line drawn from the plot's left edge up to a delay marker standing at markerLeft.
QString DelayLineText(int markerLeft);
inline constexpr int DelayLineMaxLength = 396;

// Dynamics read-outs of the compressor and gate pages.
// A threshold slider position (-180..40, half-dB steps).
QString ThresholdText(int position);
// The effect bus's threshold read-out of the same position, padded to a fixed width.
QString BusThresholdText(int position);
// An attack or release slider position: position + 1 milliseconds.
QString TimeConstantText(int position);
// A compressor ratio index: "Limit" for the limiter, else "1:" and the ratio; an index beyond
// the table shows its nearest end.
QString CompRatioText(int position);

// A delay in samples at 48 kHz in the display unit (0 ms, 1 metres, 2 feet); an unknown unit
// counts milliseconds.
QString DelayText(int samples, int unit);
