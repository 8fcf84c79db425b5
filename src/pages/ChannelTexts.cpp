/*
 * Turns slider positions, table indexes and sample counts into the read-out texts and list items
 * of the channel pages. All formatting goes through the printf-style FormatC, and the functions
 * hold no state of their own.
 */
#include "pages/ChannelTexts.h"

#include "controls/BandEntry.h"
#include "platform/core/CFormat.h"
#include "protocol/EditorConstants.h"
#include "protocol/ValueCoding.h"

#include <algorithm>

QString FormatGainText(int position)
{
    if (position >= 0)
        return FormatC("+%3.1fdB", position * 0.1);
    const int attenuation = -position;
    // Held in single precision, as the processor's own display rounds it.
    const float magnitude = attenuation <= 200 ? static_cast<float>(attenuation * 0.1)
                                               : static_cast<float>((attenuation - 200) * 0.5 + 20);
    return FormatC("-%3.1fdB", static_cast<double>(magnitude));
}

QString FrequencyReadOutText(double hertz)
{
    // For example, 500 Hz gets a leading blank and 2000 Hz gets none.
    return (hertz < 1000 ? QStringLiteral(" ") : QString()) + BandFrequencyText(hertz);
}

QString LoadedCutFrequencyText(double hertz)
{
    return FrequencyReadOutText(hertz).trimmed();
}

QString EqGainText(int position)
{
    // Position 125 reads "+0.5dB" and 120 reads "+0.0dB"; below 120, %4.1f supplies the minus sign
    // itself, so 100 reads "-2.0dB".
    if (position >= 120)
        return FormatC("+%3.1fdB", (position - 120) * 0.1);
    return FormatC("%4.1fdB", (position - 120) * 0.1);
}

QString EqQText(int position)
{
    const auto& table = EditorConstants::QValueTable;
    // The clamp makes out-of-range positions read the table's first or last entry.
    const int index = std::clamp(position, 0, static_cast<int>(table.size()) - 1);
    return FormatC("%3.2f", table[static_cast<std::size_t>(index)]);
}

QStringList CutSlopeItems()
{
    static const char* const families[] = {"BW", "BL", "LK"};
    QStringList items;
    // Odd orders have no Linkwitz-Riley form.
    for (int order = 1; order <= 8; ++order) {
        // Order 1 gives "BW -6" and "BL -6", and order 2 adds "LK -12"; the list holds 20 items in
        // all.
        const int familyCount = order % 2 == 0 ? 3 : 2;
        for (int family = 0; family < familyCount; ++family)
            items << FormatC("%s -%d", families[family], order * 6);
    }
    return items;
}

QStringList SensitivityItems()
{
    QStringList items;
    for (int decibels = SensitivityItemCount - 1; decibels >= 0; --decibels)
        items << (decibels >= 10 ? FormatC("%ddB", decibels) : FormatC("%d dB", decibels));
    return items;
}

int SensitivityItemOfLevel(int levelByte)
{
    if (levelByte <= 0)
        return SensitivityItemCount - 1;
    // Byte 1 maps to item 50 ("0 dB") and byte 51 to item 0; zero or negative bytes also give item
    // 50, and larger bytes are held at item 0.
    return std::max(0, SensitivityItemCount - levelByte);
}

QString DelayLineText(int markerLeft)
{
    // One dash per 6 px from x 40: a marker at 100 gives 10 dashes, and one left of 46 gives none.
    const int length = std::clamp((markerLeft - 40) / 6, 0, DelayLineMaxLength);
    return QString(length, QLatin1Char('-'));
}

QString ThresholdText(int position)
{
    // %+ always prints the sign: position -3 reads "-1.5dB" and 4 reads "+2.0dB".
    return FormatC("%+1.1fdB", position * 0.5);
}

QString BusThresholdText(int position)
{
    return FormatC(" %+5.1fdB", position * 0.5);
}

QString TimeConstantText(int position)
{
    return FormatC("%dms", position + 1);
}

QString CompRatioText(int position)
{
    using EditorConstants::CompRatioLimitIndex;
    const int index = std::clamp(position, 0, CompRatioLimitIndex);
    // An index at or beyond the limit index shows "Limit" instead of a ratio.
    if (index == CompRatioLimitIndex)
        return QStringLiteral("Limit");
    const std::string_view ratio = EditorConstants::CompRatioTexts[static_cast<std::size_t>(index)];
    return QStringLiteral("1:") + QString::fromLatin1(ratio.data(), static_cast<qsizetype>(ratio.size()));
}

QString DelayText(int samples, int unit)
{
    // The products run in extended precision, in this order, and so do the constants: 0.001 and
    // 3.2808 held as doubles would move the last digit of a delay on a half-thousandth (112
    // samples read 0.801 m, not 0.802 m). A box's own text still enters its own position.
    const long double sampleMs = 1.0L / EditorConstants::SampleRateKHz;
    const long double soundSpeed = EditorConstants::DelaySpeedOfSound;
    constexpr long double SecondsPerMs = 0.001L;
    constexpr long double FeetPerMetre = 3.2808L;
    switch (unit) {
    case DelayUnitMetres:
        // The distance in metres is samples × speed of sound × ms per sample × 0.001.
        return FormatC("%4.3Lf m", samples * soundSpeed * sampleMs * SecondsPerMs);
    case DelayUnitFeet:
        return FormatC("%4.3Lf ft", samples * soundSpeed * sampleMs * FeetPerMetre * SecondsPerMs);
    default:
        // Any other unit value reads as milliseconds.
        return FormatC("%4.3Lf ms", samples * sampleMs);
    }
}
