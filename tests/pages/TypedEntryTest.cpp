/*
 * Tests typed entry into a value box: how text becomes a slider position once a unit suffix is cut
 * off, and how box and slider react to text that is accepted or refused. Two fields are built
 * here, one mapping milliseconds one to one onto positions and one mapping metres to hundredths.
 * ApplyTypedEntry works on a real LEdit and LSlider, so the test also counts the slider's OnChange
 * calls.
 */
#include "pages/TypedEntry.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "platform/core/CFormat.h"
#include "protocol/EditorConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TypedEntryField MillisecondField()
{
    // Converts milliseconds to a position by truncation and shows a position back as whole
    // milliseconds with the suffix.
    return {EditorConstants::UnitSuffixes.milliseconds, true, IsNumericText,
            [](double ms) { return static_cast<int>(ms); },
            [](int position) { return FormatC("%dms", position); }, nullptr, false};
}

TypedEntryField MetreField()
{
    // Metres are rounded to hundredths, so 0.5 m gives position 50, and a position is shown with
    // two decimals.
    return {EditorConstants::UnitSuffixes.metres, false, IsNumericText,
            [](double metres) { return static_cast<int>(std::lround(metres * 100)); },
            [](int position) { return FormatC("%.2fm", position / 100.0); }, nullptr, false};
}

} // namespace

TEST(TypedEntry, ReadsTheLeadingNumberAfterTheUnit)
{
    // Only the leading number counts: "5 0" reads 5 and "1,5" reads 1. Empty text, digits followed
    // by a stray letter and a bare suffix give nothing. "9999" is held to the maximum of 1000, and
    // the suffix is cut in either case.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"50ms", 50}, {"50MS", 50}, {"5 0", 5}, {"1,5", 1}, {"", std::nullopt},
        {"12a", std::nullopt}, {"ms", std::nullopt}, {"9999", 1000}, {" 7", 7},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TypedEntryPosition(text, MillisecondField(), 0, 1000, 20), expected) << text;
    EXPECT_EQ(TypedEntryPosition("0.5m", MetreField(), 0, 10000, 20), 50);
}

TEST(TypedEntry, SuffixIsCutByLengthFromTheEnd)
{
    // "ms" occurs inside, so two characters come off the end whatever they are.
    EXPECT_EQ(StripUnitSuffixes("12ms3", EditorConstants::UnitSuffixes.milliseconds), "12m");
    // Only one suffix's length comes off the end, so "3msMS" keeps its inner "ms".
    EXPECT_EQ(StripUnitSuffixes("3msMS", EditorConstants::UnitSuffixes.milliseconds), "3ms");
    // Text no longer than the suffix ends up empty.
    EXPECT_EQ(StripUnitSuffixes("m", EditorConstants::UnitSuffixes.metres), "");
}

TEST(TypedEntry, AcceptedTextMovesTheSliderRefusedTextRestoresIt)
{
    LEdit box;
    LSlider slider;
    slider.SetMax(1000);
    slider.SetPosition(20);
    int changes = 0;
    // Counts OnChange calls: accepted text fires one, refused text none.
    slider.OnChange = [&](QObject*) { ++changes; };

    box.setText("50ms");
    ApplyTypedEntry(box, slider, MillisecondField());
    EXPECT_EQ(slider.GetPosition(), 50);
    EXPECT_EQ(box.text(), "50ms");
    EXPECT_EQ(changes, 1);

    // Refused text: the box shows the slider's value again and the cursor, set to 0 first, moves
    // to the end.
    box.setText("12a");
    box.setCursorPosition(0);
    ApplyTypedEntry(box, slider, MillisecondField());
    EXPECT_EQ(slider.GetPosition(), 50);
    EXPECT_EQ(box.text(), "50ms");
    EXPECT_EQ(box.cursorPosition(), box.text().size());
    EXPECT_EQ(changes, 1);
}
