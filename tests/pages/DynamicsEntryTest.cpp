/*
 * Checks the parsing of text typed into the dynamics boxes, with a standalone box and slider for
 * each case. Type sets up the slider's range and start, fills the box and calls ApplyTypedEntry.
 * It reports the slider's new position, the box text, how often the slider's change handler ran
 * and where the caret ended. RunTable compares these with a table of cases for one field.
 */
#include "pages/DynamicsEntry.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct EntryCase {
    const char* typed;
    int start;    // the slider's position before
    int position; // after
    const char* text;
    bool sent; // the slider's change handler ran, which stores and sends
};

struct EntryOutcome {
    int position;
    QString text;
    int changes;
    bool caretAtEnd;
};

EntryOutcome Type(TypedEntryField field, int min, int max, const EntryCase& c)
{
    LEdit box;
    LSlider slider(Qt::Vertical);
    slider.SetMin(min);
    slider.SetMax(max);
    slider.SetPosition(c.start);
    int changes = 0;
    // The counter stands for storing and sending: one call means the entry changed the slider.
    slider.OnChange = [&](QObject*) { ++changes; };
    box.setText(QString::fromLatin1(c.typed));
    ApplyTypedEntry(box, slider, field);
    return {slider.GetPosition(), box.text(), changes, box.cursorPosition() == box.text().size()};
}

// field is a factory, called again for each case, so each case gets a fresh TypedEntryField.
void RunTable(TypedEntryField (*field)(), int min, int max, std::initializer_list<EntryCase> cases)
{
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" from " << c.start);
        const EntryOutcome outcome = Type(field(), min, max, c);
        EXPECT_EQ(outcome.position, c.position);
        EXPECT_EQ(outcome.text, QString::fromLatin1(c.text));
        EXPECT_EQ(outcome.changes, c.sent ? 1 : 0);
        EXPECT_TRUE(outcome.caretAtEnd);
    }
}

TEST(DynamicsEntry, RatioTakesTheNextTableEntryUp)
{
    // The ratio slider indexes a table of 16 entries. A typed value between two entries takes the
    // higher one, so "2.2" gives 6, shown as "1:2.5". Texts below the first entry, such as "1:0",
    // take entry 0.
    RunTable(RatioEntry, 0, 15,
             {
                 {"1:3", 0, 7, "1:3.0", true},
                 {"2.2", 0, 6, "1:2.5", true},
                 {"25", 0, 15, "Limit", true},
                 {"1:25", 0, 15, "Limit", true},
                 {"1:0", 5, 0, "1:1.0", true},
                 {"20dB", 0, 14, "1:20.0", true},
                 // Refused: the slider's value comes back.
                 {"4:1", 5, 5, "1:2.0", false},
                 {"1:2:3", 5, 5, "1:2.0", false},
                 {"1:4.", 5, 5, "1:2.0", false},
                 {"4.", 5, 5, "1:2.0", false},
                 {"1:", 5, 5, "1:2.0", false},
                 {":", 5, 5, "1:2.0", false},
                 {"", 5, 5, "1:2.0", false},
                 {"Limit", 15, 15, "Limit", false},
                 // The same entry again is accepted but moves nothing.
                 {"3", 7, 7, "1:3.0", false},
             });
}

TEST(DynamicsEntry, ThresholdIsCutToTheHalfDecibelAndLimited)
{
    // Positions count half decibels, from -180 (-90 dB) to 40 (+20 dB). The text is first reduced,
    // then halved toward zero: "-10.7" gives -21.4, cut to -21, shown as "-10.5dB", and "7.99"
    // reduces to 7.9, which gives 15.8, cut to 15.
    RunTable(ThresholdEntry, -180, 40,
             {
                 {"-95", 0, -180, "-90.0dB", true},
                 {"-91", 0, -180, "-90.0dB", true},
                 {"25", 0, 40, "+20.0dB", true},
                 {"-10.7dB", 0, -21, "-10.5dB", true},
                 {"-10.5", 0, -21, "-10.5dB", true},
                 {"-10.3", 0, -20, "-10.0dB", true},
                 {"7.99", 0, 15, "+7.5dB", true},
                 {"+3", 0, 6, "+3.0dB", true},
                 {"-0.4", 10, 0, "+0.0dB", true},
                 // Refused texts.
                 {"-", 10, 10, "+5.0dB", false},
                 {".", 10, 10, "+5.0dB", false},
                 {"--5", 10, 10, "+5.0dB", false},
                 {"1.2.3", 10, 10, "+5.0dB", false},
                 {".3", 10, 10, "+5.0dB", false},
                 {"-.4", 10, 10, "+5.0dB", false},
                 {"5. ", 10, 10, "+5.0dB", false},
                 {"5.-1", 10, 10, "+5.0dB", false},
                 {"5.", 10, 10, "+5.0dB", false},
                 {"abc", 10, 10, "+5.0dB", false},
                 // The value the slider already shows is refused, so nothing is sent.
                 {"-10.5", -21, -21, "-10.5dB", false},
                 {"5", 10, 10, "+5.0dB", false},
             });
}

TEST(DynamicsEntry, TimesAreWholeMillisecondsWithinTheFaderRange)
{
    // Positions are milliseconds minus one: "12.9ms" is cut to 12 ms, which is position 11. "1500"
    // stops at 998, shown as "999ms". "50" equals what position 49 shows, so it is refused.
    RunTable(TimeConstantEntry, 0, 998,
             {
                 {"0", 49, 0, "1ms", true},
                 {"1500", 49, 998, "999ms", true},
                 {"12.9ms", 49, 11, "12ms", true},
                 {"50", 49, 49, "50ms", false},
                 {"-5", 49, 49, "50ms", false},
                 {"ms", 49, 49, "50ms", false},
             });
    // The release range ends at 2999, which shows as "3000ms".
    RunTable(TimeConstantEntry, 0, 2999,
             {
                 {"5000", 199, 2999, "3000ms", true},
                 {"3500MS", 199, 2999, "3000ms", true},
             });
}

// Leaving a box untouched enters the text it shows: refused as the same value, or accepted as
// the position it already holds; either way the slider stays and nothing is sent.
TEST(DynamicsEntry, EveryShownValueEntersItsOwnPosition)
{
    struct Field {
        const char* name;
        TypedEntryField (*entry)();
        int min;
        int max;
    };
    const Field fields[] = {
        {"threshold", ThresholdEntry, -180, 40},
        {"ratio", RatioEntry, 0, 15},
        {"attack", TimeConstantEntry, 0, 998},
        {"release", TimeConstantEntry, 0, 2999},
    };
    for (const Field& f : fields) {
        const TypedEntryField field = f.entry();
        for (int position = f.min; position <= f.max; ++position) {
            const QByteArray shown = field.displayText(position).toLatin1();
            // A refused text yields nullopt, and value_or turns it into the current position.
            // Every position of every field must therefore lead back to itself.
            EXPECT_EQ(TypedEntryPosition(shown, field, f.min, f.max, position).value_or(position), position)
                << f.name << ' ' << shown.constData();
        }
    }
}

TEST(DynamicsEntry, ThresholdReductionKeepsWhatTheFirstDecimalStandsFor)
{
    // The table shows a first decimal below 5 dropped ("-10.3" becomes "-10") and one of 5 or more
    // kept. A number with no digit before the point, or with a comma after it, is refused.
    const std::pair<const char*, std::optional<const char*>> cases[] = {
        {"-10.7", "-10.7"}, {"7.99", "7.9"}, {"-10.5", "-10.5"}, {"-10.3", "-10"},
        {"-0.4", "0"},      {"12", "12"},    {".3", std::nullopt}, {"-.4", std::nullopt},
        {"+.2", std::nullopt}, {"3.,", std::nullopt},
    };
    for (const auto& [text, reduced] : cases) {
        const std::optional<QByteArray> result = ReduceThresholdText(text);
        ASSERT_EQ(result.has_value(), reduced.has_value()) << text;
        if (reduced) {
            EXPECT_EQ(*result, QByteArray(*reduced)) << text;
        }
    }
}

} // namespace
