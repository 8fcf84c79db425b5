/*
 * Formats the read-out strings of the module and group dialogs, and converts echo canceller slider
 * positions to and from their stored bytes, each pair of conversions being exact inverses.
 */
#include "dialogs/ModuleTexts.h"

#include "protocol/EditorConstants.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

std::string FormatText(const char* format, ...)
{
    // The C locale for this thread only, so a decimal point is always a point.
    const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(c);
    // vsnprintf cuts longer output to 63 characters plus the terminator.
    char buffer[64];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    uselocale(previous);
    freelocale(c);
    return buffer;
}

std::string ReverbTimeText(int index)
{
    // Examples: index 2 gives k 9, shown as "0.9ms"; index 9 gives 10 ms; index 199 gives 4000 ms,
    // shown as "4.00s".
    const int k = (index + 1) * (index + 1);
    const float tenthsToMs = static_cast<float>(k) * 0.1f;
    if (tenthsToMs < 1.0f)
        return FormatText("0.%dms", k);
    if (tenthsToMs < 1000.0f)
        return FormatText("%dms", static_cast<int>(tenthsToMs));
    return FormatText("%1.2fs", static_cast<double>(tenthsToMs) * 0.001);
}

std::string HalfDbText(int position)
{
    // Position -100 gives " -50.0dB"; the sign is always printed, so 0 reads "+0.0dB".
    return FormatText(" %+5.1fdB", position * 0.5);
}

std::string MillisecondsText(int position)
{
    // Position 0 reads as 1 ms.
    return FormatText("%3dms", position + 1);
}

std::string CompRatioText(int index)
{
    // Negative indexes and indexes at or beyond the limit index all read "Limit".
    if (index < 0 || index >= EditorConstants::CompRatioLimitIndex)
        return "Limit";
    return "1:" + std::string(EditorConstants::CompRatioTexts[static_cast<std::size_t>(index)]);
}

std::string GroupVolumeText(int volume)
{
    return FormatText(" %3d%%", volume);
}

std::string AecMicrophoneGainText(int position)
{
    return position < 0 ? FormatText("-%d.0dB", -position) : FormatText("+%d.0dB", position);
}

std::string AecSpeakerGainText(int position)
{
    return position < 0 ? FormatText("-%4.1fdB", -position * 0.5) : FormatText("+%4.1fdB", position * 0.5);
}

std::string AecFarEndGainText(int position)
{
    // Position -2 gives byte 0, which is -2 dB; the clamp keeps any position inside the sixteen
    // steps.
    const auto step = static_cast<std::size_t>(std::clamp(AecFarEndGainByte(position), 0, 15));
    const int db = AecFarEndGainSteps[step];
    return db < 0 ? FormatText("-%d.0dB", -db) : FormatText("+%d.0dB", db);
}

std::string AecOutputGainText(int position)
{
    // Position -13 gives -20 dB, and position 1 gives "+ 8.0dB".
    const int db = 2 * (position + 3);
    return db < 0 ? FormatText("-%2d.0dB", -db) : FormatText("+%2d.0dB", db);
}

int AecMicrophoneGainByte(int position)
{
    return -position;
}
int AecSpeakerGainByte(int position)
{
    return -position;
}
int AecFarEndGainByte(int position)
{
    return position + 2;
}
int AecOutputGainByte(int position)
{
    // This mapping is its own inverse: 1 - (1 - p) is p.
    return 1 - position;
}
int AecMicrophoneGainPosition(int byte)
{
    return -byte;
}
int AecSpeakerGainPosition(int byte)
{
    return -byte;
}
int AecFarEndGainPosition(int byte)
{
    return byte - 2;
}
int AecOutputGainPosition(int byte)
{
    return 1 - byte;
}
