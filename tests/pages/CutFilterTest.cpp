/*
 * Tests the low-cut and high-cut filters on a channel page. Each edit of a bypass button, slope
 * list or frequency slider stores the filter in the unit model and sends exactly one command,
 * checked by taking a Mark and reading SentSince. HighPass and LowPass build the payload expected
 * for the low-cut and high-cut commands from channel, frequency code and type. Other tests cover
 * the flat curve drawn while bypassed, editing from a linked member's page, the two read-out
 * formats below 1 kHz, and lists that ignore the wheel.
 */
#include "pages/EditedPage.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/Plot.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include "support/EventLoop.h"
#include "support/WidgetEvents.h"

#include <cmath>

namespace {

namespace Code = CommandCode;

// Channels are numbered as the model numbers them, so output 1 is channel 8.
constexpr int InputA = 0;
constexpr int InputB = 1;
constexpr int Output1 = 8;

class CutFilters : public EditedPage {
protected:
    // A user's pick in a slope list.
    void Pick(const QString& list, int item)
    {
        // Setting the item does not stand for the user's pick by itself, so OnChange is called
        // right after, as the pick would.
        auto& slope = Get<LComboBox>(list);
        slope.SetItemIndex(item);
        slope.OnChange(&slope);
    }
    static BSTM HighPass(int channel, int code, int type)
    {
        // The low cut is sent as the high-pass command. Only its payload is compared; the first
        // argument is always 1 here.
        return CM_MCS_HIGH_PASS(1, static_cast<std::uint32_t>(channel), static_cast<std::uint32_t>(code),
                                static_cast<std::uint32_t>(type))
            .GetPayload();
    }
    static BSTM LowPass(int channel, int code, int type)
    {
        return CM_MCS_LOW_PASS(1, static_cast<std::uint32_t>(channel), static_cast<std::uint32_t>(code),
                               static_cast<std::uint32_t>(type))
            .GetPayload();
    }
};

TEST_F(CutFilters, ListSliderAndBypassStoreAndSendTheFilterAtOnce)
{
    Get<LBitmapButton>("rzbMenuOut1").Click();
    struct Case {
        const char* what;
        std::function<void()> edit;
        std::uint8_t code;
        BSTM payload;
    };
    // Both filters start bypassed, the lists at their first item.
    const Case cases[] = {
        {"bypass up takes the first item's type", [&] { Get<LBitmapButton>("rzbLowCutBypassOut1").Click(); },
         Code::CM_MCS_HIGH_PASS, HighPass(Output1, 0, 1)},
        {"high cut bypass up", [&] { Get<LBitmapButton>("rzbHighCutBypassOut1").Click(); }, Code::CM_MCS_LOW_PASS,
         LowPass(Output1, 300, 1)},
        {"last slope item", [&] { Pick("rzcHighCutSlopOut1", 19); }, Code::CM_MCS_LOW_PASS, LowPass(Output1, 300, 20)},
        {"bypass down", [&] { Get<LBitmapButton>("rzbLowCutBypassOut1").Click(); }, Code::CM_MCS_HIGH_PASS,
         HighPass(Output1, 0, 0)},
        {"slider while bypassed", [&] { Get<LSlider>("isLowCutFreqOut1").SetPosition(170); }, Code::CM_MCS_HIGH_PASS,
         HighPass(Output1, 170, 0)},
        {"bypass up again", [&] { Get<LBitmapButton>("rzbLowCutBypassOut1").Click(); }, Code::CM_MCS_HIGH_PASS,
         HighPass(Output1, 170, 1)},
    };
    // The type field is 0 while bypassed and otherwise the slope item plus one, so item 0 gives 1
    // and item 19 gives 20. The high cut starts at code 300 and the low cut at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t mark = Mark();
        c.edit();
        const std::vector<Sent> sent = SentSince(mark);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, c.code);
        EXPECT_EQ(sent[0].payload, c.payload);
    }
    // w0 holds the low cut and w1 the high cut, each with the type in the low 16 bits and the
    // frequency code above it: type 1 at code 170, and type 20 at code 300.
    const TwoWords record = main->UnitControl().GetCutFilters(Output1);
    EXPECT_EQ(record.w0, 1u | 170u << 16);
    EXPECT_EQ(record.w1, 20u | 300u << 16);
    EXPECT_EQ(Get<LEdit>("cvdLowCutFreqOut1").text(), "1.00KHz");
}

TEST_F(CutFilters, SliderWhileBypassedDrawsAFlatFilterAtTheNewFrequency)
{
    Get<LBitmapButton>("rzbMenuOut1").Click();
    Pick("rzcLowCutSlopOut1", 3);
    // Picking a slope while bypassed leaves the bypass down.
    ASSERT_TRUE(Get<LBitmapButton>("rzbLowCutBypassOut1").GetDown());
    Get<LSlider>("isLowCutFreqOut1").SetPosition(140);
    // The marker follows the slider through the event loop, so WaitFor polls until it is within
    // 0.5 Hz of the new frequency. The section stays Unity, which keeps the curve flat.
    EXPECT_TRUE(WaitFor([&] {
        return std::abs(main->PlotControlOf(Output1).Block(Plot::LowCutSection).frequencyHz - DecodeFrequency(140)) < 0.5;
    })) << "the marker at the new frequency";
    EXPECT_EQ(main->PlotOf(Output1).Section(Plot::LowCutSection).type, SectionType::Unity);
}

TEST_F(CutFilters, AMembersPageEditsTheWholeGroupUnderTheLeadersChannel)
{
    main->SetRefreshing(true);
    main->UnitControl().SetLinkGroup(InputA, 0b11);
    main->UnitControl().SetLinkGroup(InputB, 0);
    main->SetRefreshing(false);
    Get<LBitmapButton>("rzbMenuInB").Click();
    const std::size_t mark = Mark();
    // On B's page the slider named for A is used, because A leads the group. The one command names
    // channel A, and both channels store code 200 in the high half of w1.
    Get<LSlider>("isHighCutFreqInA").SetPosition(200);
    const std::vector<Sent> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, LowPass(InputA, 200, 0));
    for (int channel : {InputA, InputB})
        EXPECT_EQ(main->UnitControl().GetCutFilters(channel).w1 >> 16, 200u) << channel;
}

// The slider writes the frequency below 1 kHz after a blank; loading the page writes it without.
TEST_F(CutFilters, ReadOutBelowOneKilohertzFromTheSliderAndFromTheModel)
{
    Get<LBitmapButton>("rzbMenuInA").Click();
    auto& readOut = Get<LEdit>("cvdLowCutFreqInA");
    // The slider writes codes 169 and 0 with a leading blank. After leaving the page and coming
    // back, the text is loaded from the model without it.
    Get<LSlider>("isLowCutFreqInA").SetPosition(169);
    EXPECT_EQ(readOut.text(), " 977.2Hz");
    Get<LSlider>("isLowCutFreqInA").SetPosition(170);
    EXPECT_EQ(readOut.text(), "1.00KHz");
    Get<LSlider>("isLowCutFreqInA").SetPosition(0);
    EXPECT_EQ(readOut.text(), " 19.7Hz");
    Get<LBitmapButton>("rzbMenuInB").Click();
    Get<LBitmapButton>("rzbMenuInA").Click();
    EXPECT_EQ(readOut.text(), "19.7Hz");
}

TEST_F(CutFilters, TheWheelNeverChangesASlopeOrSensitivityList)
{
    Get<LBitmapButton>("rzbMenuInA").Click();
    const std::size_t mark = Mark();
    for (const char* name : {"rzcLowCutSlopInA", "rzcHighCutSlopInA", "rzcLineInA"}) {
        auto& list = Get<LComboBox>(name);
        const int item = list.GetItemIndex();
        // One notch each way. If either turn reached a list, its item would move or a command
        // would be sent, and the checks below would fail.
        WheelTurn(list, 120);
        WheelTurn(list, -120);
        EXPECT_EQ(list.GetItemIndex(), item) << name;
    }
    EXPECT_TRUE(SentSince(mark).empty());
}

} // namespace
