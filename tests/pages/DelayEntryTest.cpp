#include "pages/ChannelTexts.h"
#include "pages/DelayEntry.h"
#include "protocol/ValueCoding.h"

#include <gtest/gtest.h>

namespace {

constexpr int MaxSamples = 32640;

std::optional<int> Enter(const QString& text, const TypedEntryField& field, int current)
{
    return TypedEntryPosition(text.toLatin1(), field, 0, MaxSamples, current);
}

} // namespace

// A shown delay is rounded to three decimals, so read back by truncation it would lose a sample
// (75 samples show 1.562 ms, which is 74.976 samples).
TEST(DelayEntry, EveryShownDelayLeftUntouchedOrTypedBackKeepsItsPosition)
{
    for (const int unit : {DelayUnitMs, DelayUnitMetres, DelayUnitFeet}) {
        const TypedEntryField field = DelayEntry(unit);
        int moved = 0;
        for (int samples = 0; samples <= MaxSamples; ++samples) {
            // Leaving the box enters the text it shows, three times over.
            int position = samples;
            for (int exit = 0; exit < 3; ++exit)
                position = Enter(DelayText(position, unit), field, position).value_or(-1);
            // The number typed again without its unit.
            const QString shown = DelayText(samples, unit);
            const std::optional<int> typedBack = Enter(shown.section(' ', 0, 0), field, samples);
            if (position == samples && typedBack == samples)
                continue;
            if (++moved <= 3)
                ADD_FAILURE() << shown.toStdString() << " at " << samples << " samples became " << position << " and "
                              << typedBack.value_or(-1);
        }
        EXPECT_EQ(moved, 0) << "positions that moved in unit " << unit;
    }
}

// Only the box's own text stands for its position; any other number is truncated to samples.
TEST(DelayEntry, AnotherPositionsTextIsTruncated)
{
    struct Case {
        int unit;
        const char* typed;
        int current;
        int samples;
    };
    const Case cases[] = {
        {DelayUnitMs, "1.562", 75, 75},         {DelayUnitMs, "1.562", 0, 74},
        {DelayUnitFeet, "766.329", 32640, 32640}, {DelayUnitFeet, "766.329", 960, 32639},
        {DelayUnitMetres, "1", 0, 139},         {DelayUnitMetres, "2.998 m", 419, 419},
        {DelayUnitMetres, "2.998", 0, 418},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enter(QString::fromLatin1(c.typed), DelayEntry(c.unit), c.current), c.samples) << c.typed << " from " << c.current;
}
