/*
 * Turns axis ranges and label formats into plain lists of grid values, frequency lines and label
 * texts for the plot control to draw and measure. Log axes are walked decade by decade from
 * floor(logMin), capped at 400 decades; linear axes divide the range into count + 1 equal steps.
 * The probe lists hold the widest texts a format can produce, for sizing the value column and the
 * coordinate box.
 */
#include "controls/PlotScale.h"

#include "controls/ResponseGrid.h"

#include <cmath>
#include <numbers>

namespace {

std::vector<double> LogGridValues(const AxisRange& axis, int count)
{
    std::vector<double> values;
    // A decade count keeps a degenerate range (NaN or infinite bounds) from looping for ever.
    constexpr int MaxDecades = 400;
    int decades = 0;
    for (double d = std::floor(axis.logMin); d < axis.logMax && decades < MaxDecades; ++d, ++decades) {
        const double start = std::pow(10.0, d);
        // Example: count 9 in the decade starting at 10 splits 90 into ten steps of 9, giving 10,
        // 19, 28 … 91.
        const double step = (std::pow(10.0, d + 1) - start) / (count + 1);
        values.push_back(start);
        for (int k = 1; k <= count; ++k)
            values.push_back(start + k * step);
    }
    return values;
}

} // namespace

std::vector<double> GridValues(const AxisRange& axis, int count)
{
    if (axis.format == TMyAxisFormat::Log)
        return LogGridValues(axis, count);
    std::vector<double> values;
    for (int k = 1; k <= count; ++k)
        values.push_back(axis.min + k * (axis.max - axis.min) / (count + 1));
    return values;
}

std::vector<FrequencyLine> FrequencyGridLines(int points, double topHz)
{
    std::vector<FrequencyLine> lines;
    for (int a = 1; a <= 14; ++a)
        for (int i = 1; i <= 10; ++i)
            lines.push_back({ResponseGrid::AxisPosition(i * std::pow(10.0, a), points, topHz), i == 1});
    return lines;
}

std::vector<FrequencyLabel> FrequencyLabels(int controlWidth, const LabelFormat& format)
{
    static constexpr double all[] = {20, 100, 1000, 10000, 20000, 50, 200, 500, 2000, 5000};
    // Narrower plots take only the first four table entries: 20, 100, 1000 and 10000 Hz.
    const std::size_t count = controlWidth >= 800 ? 10 : 4;
    std::vector<FrequencyLabel> labels;
    for (std::size_t i = 0; i < count; ++i) {
        const double hz = all[i];
        // From 1000 Hz up the value prints in kilohertz followed by K, so 20000 reads as the
        // format's text for 20, then KHz.
        const QString text = hz < 1000 ? ValueText(hz, format) : ValueText(hz * 0.001, format) + QStringLiteral("K");
        labels.push_back({hz, text + QStringLiteral("Hz")});
    }
    return labels;
}

std::vector<ValueLabel> ValueLabels(const AxisRange& axis, int gridCount, double scale, const QString& unit,
                                    const LabelFormat& format)
{
    std::vector<ValueLabel> labels;
    if (axis.format == TMyAxisFormat::Log) {
        constexpr int MaxDecades = 400;
        int decades = 0;
        // Labels start one decade above floor(logMin) and stop below logMax. The text raises 10 to
        // c × scale, so on a Log axis scale multiplies the exponent, not the value.
        for (double c = std::floor(axis.logMin) + 1; c < axis.logMax && decades < MaxDecades; ++c, ++decades)
            labels.push_back({std::pow(10.0, c), ValueText(std::pow(10.0, c * scale), format) + unit,
                              ValueLabel::Anchor::Centre});
        return labels;
    }
    labels.push_back({axis.max, QStringLiteral("+") + ValueText(axis.max * scale, format) + unit, ValueLabel::Anchor::Top});
    labels.push_back({axis.min, ValueText(axis.min * scale, format) + unit, ValueLabel::Anchor::Bottom});
    const double step = (axis.max - axis.min) / (gridCount + 1);
    // Example: -18 to 18 with 11 grid lines gives a step of 3 and labels at k = 2, 4 … 10. These
    // read -12, -6, 0, +6 and +12, with zero left unsigned.
    for (int k = 2; k <= gridCount; k += 2) {
        const double value = axis.min + k * step;
        const QString sign = value > 0 ? QStringLiteral("+") : QString();
        labels.push_back({value, sign + ValueText(step * scale * k + axis.min * scale, format) + unit,
                          ValueLabel::Anchor::Centre});
    }
    return labels;
}

std::vector<QString> ValueLabelProbes(const LabelFormat& format)
{
    std::vector<QString> texts;
    // The 201 magnitudes let the measured width cover any exponent the format can print.
    for (int e = -100; e <= 100; ++e)
        texts.push_back(ValueText(std::numbers::pi * std::pow(10.0, e), format));
    return texts;
}

MouseCoordinateTexts CoordinateTexts(double x, double y, const LabelFormat& xFormat, const LabelFormat& yFormat)
{
    return {QStringLiteral("x = ") + ValueText(x, xFormat), QStringLiteral("y = ") + ValueText(y, yFormat)};
}

std::vector<QString> CoordinateProbes(const LabelFormat& yFormat)
{
    std::vector<QString> texts = ValueLabelProbes(yFormat);
    for (QString& text : texts)
        text.prepend(QStringLiteral("x = "));
    return texts;
}
