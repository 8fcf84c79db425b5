/*
 * Helpers for the decorations drawn over a response plot: the parameter text lines for a band
 * type, the band type a marker's section type maps to, and the points that close a band's fill.
 * None of them keeps state.
 */
#include "controls/BandDecorations.h"

#include "platform/core/CFormat.h"

namespace {

constexpr double FarLeft = 10;
constexpr double FarRight = 20000;

QString FrequencyText(float hz)
{
    if (hz < 1000)
        return FormatC("%4.1fHz", static_cast<double>(hz));
    // A frequency of 1500 Hz prints as 1.50KHz, while 999.9 Hz stays in hertz as 999.9Hz.
    return FormatC("%4.2fKHz", hz * 0.001);
}

} // namespace

std::vector<ParameterLine> ParameterTextLines(int bandType, double gainDb, float frequencyHz, double q,
                                              bool forSelectedBand)
{
    // A gain of exactly 0 counts as above. Its lines sit 69, 56 and 43 pixels above the marker; a
    // positive gain puts them 20, 33 and 46 pixels below it.
    const bool above = gainDb <= 0;
    const int first = above ? -69 : 20;
    const int second = above ? -56 : 33;
    const int third = above ? -43 : 46;
    const QString qText = FormatC("Q:%4.2f", q);
    const QString hzText = FrequencyText(frequencyHz);
    const QString gainText = FormatC("%4.1fdB", gainDb);
    switch (bandType) {
    case 0:
    case 1:
    case 2:
        return {{qText, first}, {hzText, second}, {gainText, third}};
    case 3:
    case 4:
    case 6:
        return {{qText, first}, {hzText, second}};
    case 5:
    case 10:
    case 11:
        // The single frequency line takes the slot nearest the marker: -43 when above, 20 when
        // below.
        return {{hzText, above ? third : first}};
    default:
        if (bandType < 0)
            return {{qText, first}, {hzText, second}, {gainText, third}};
        if (forSelectedBand)
            return {{qText, first}, {hzText, second}};
        return {};
    }
}

int BandTypeOfSection(double sectionType)
{
    // Section type 7 maps to band type 5 and 17 maps to 6. Every other value drops by one, so
    // section type 3 gives band type 2.
    if (sectionType == 7)
        return 5;
    if (sectionType == 17)
        return 6;
    // Section types are whole numbers stored as doubles.
    return static_cast<int>(sectionType) - 1;
}

std::vector<QPointF> FillClosingPoints(int bandType, double gainDb, double yMin, double yMax)
{
    // The top of the range is used for a gain of 0 or more, the bottom otherwise. Only types 1 and
    // 2 use this edge.
    const double edge = gainDb >= 0 ? yMax : yMin;
    switch (bandType) {
    case 0:
        return {{FarLeft, 0}, {FarRight, 0}};
    case 1:
        return {{FarRight, 0}, {FarLeft, 0}, {FarLeft, edge}};
    case 2:
        return {{FarRight, edge}, {FarRight, 0}, {FarLeft, 0}};
    default:
        if (bandType < 0)
            return {};
        return {{FarRight, 0}, {FarRight, yMin}, {FarLeft, yMin}};
    }
}
