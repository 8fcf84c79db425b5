/*
 * Tests the per-channel EQ reset buttons. Confirming with OK sets every band back to its default
 * in the model. It sends one PEQ command per band, from the last band down, and leaves the editor,
 * the markers, the plot, the slider and the band selection showing band 1's flat default; cancel
 * changes and sends nothing. SetUp goes online first. DetuneBands moves each band away from its
 * default and refreshes the window, and ClickResetAndAnswer queues the confirmation answer before
 * clicking the reset button.
 */
#include "mainwindow/LinkedEditor.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/Plot.h"
#include "dialogs/FPeqRst.h"
#include "platform/LBitmapButton.h"
#include "pages/ChannelNames.h"
#include "platform/LEdit.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"
#include "protocol/ValueCoding.h"

#include "support/WindowInput.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Code = CommandCode;

// The channel index, the suffix of that channel's component names, and its band count.
struct ResetCase {
    int channel;
    const char* suffix;
    int bands;
};

class EqReset : public LinkedEditor {
protected:
    void SetUp() override
    {
        LinkedEditor::SetUp();
        GoOnline();
    }

    // Every band of the channel away from its default: another gain, frequency, Q and type, every
    // other one bypassed; the window shows them.
    void DetuneBands(const ResetCase& c)
    {
        for (int band = 0; band < c.bands; ++band)
            main->UnitControl().SetPeqBand(c.channel, band, {150u | (100u + band) << 16, 40u | 1u << 8}, band % 2);
        main->RefreshFromUnit();
    }
    // Clicks the channel's reset button and answers the confirmation with the button.
    void ClickResetAndAnswer(const ResetCase& c, const char* answer)
    {
        // Checks that the confirmation is fmPeqRst and clicks the named button on it.
        modals.Answer([answer](const ModalRequest& request) {
            EXPECT_EQ(request.formName, "fmPeqRst");
            request.form->FindComponentAs<LBitmapButton>(answer)->Click();
            return int(mrNone);
        });
        main->FindComponentAs<LBitmapButton>(QStringLiteral("vrbEqReset") + c.suffix)->Click();
    }
};

// Channel 0 with 5 bands, channel 10 with 7 and channel 18 with 5.
const ResetCase Cases[] = {{0, "InA", 5}, {10, "Out3", 7}, {18, "Eff", 5}};

TEST_F(EqReset, OkSetsEveryBandBackToItsDefaultAndSendsEachForced)
{
    for (const ResetCase& c : Cases) {
        SCOPED_TRACE(c.suffix);
        DetuneBands(c);
        const std::size_t mark = Mark();
        ClickResetAndAnswer(c, "btnOK");
        EXPECT_EQ(main->Dialogs().fmPeqRst->GetChannel(), c.channel);

        const LUnitControl& model = main->UnitControl();
        const auto* editor = main->FindComponentAs<TMyPEQAllpass>(QStringLiteral("peqPeq") + c.suffix);
        ASSERT_NE(editor, nullptr);
        std::vector<int> bandsInOrder;
        for (const Sent& sent : SentSince(mark)) {
            // Each frame must be a 9-byte PEQ payload whose byte 1 is the band, equal to the
            // command built from device 1, the channel, the band and its defaults.
            ASSERT_EQ(sent.code, Code::CM_MCS_PEQ);
            ASSERT_EQ(sent.payload.size(), 9u);
            const int band = sent.payload[1];
            const WordAndHalf defaults = model.GetDefaultPeqBand(c.channel, band);
            const CM_MCS_PEQ expected(1, static_cast<std::uint32_t>(c.channel), static_cast<std::uint32_t>(band),
                                      defaults.w, defaults.h, 0);
            EXPECT_EQ(sent.payload, expected.GetPayload());
            // A band is recorded on its first send only, so repeats pass the order check.
            if (std::find(bandsInOrder.begin(), bandsInOrder.end(), band) == bandsInOrder.end())
                bandsInOrder.push_back(band);
        }
        // For 5 bands this gives 4, 3, 2, 1, 0.
        std::vector<int> lastToFirst(static_cast<std::size_t>(c.bands));
        for (int band = 0; band < c.bands; ++band)
            lastToFirst[static_cast<std::size_t>(c.bands - 1 - band)] = band;
        EXPECT_EQ(bandsInOrder, lastToFirst) << "every band, from the last down";

        for (int band = 0; band < c.bands; ++band) {
            const WordAndHalf defaults = model.GetDefaultPeqBand(c.channel, band);
            EXPECT_EQ(model.GetPeqBand(c.channel, band), defaults) << band;
            EXPECT_FALSE(model.IsPeqBandBypassed(c.channel, band)) << band;
            // The editor's frequency is the default's high 16 bits decoded, within 0.01; the plot
            // marker is allowed 0.5.
            EXPECT_NEAR(editor->GetFreqValue(band), DecodeFrequency(static_cast<int>(defaults.w >> 16)), 0.01) << band;
            EXPECT_DOUBLE_EQ(editor->GetGainValue(band), 0.0) << band;
            EXPECT_FALSE(editor->GetBypassValue(band)) << band;
            const BandMarker& marker = main->FindComponentAs<LMyFFTDrawPhase>(QStringLiteral("fftDraw") + c.suffix)->Block(band);
            EXPECT_NEAR(marker.frequencyHz, DecodeFrequency(static_cast<int>(defaults.w >> 16)), 0.5) << band;
            EXPECT_NEAR(marker.y, 0.0, 1e-5) << band;
        }
        const auto& total = main->PlotOf(c.channel).Section(Plot::TotalSection).curve;
        EXPECT_TRUE(std::all_of(total.begin(), total.end(), [](double v) { return std::abs(v) < 1e-6; }))
            << "the plot shows the flat default response";
    }
}

// A band chosen on the window before the reset: afterwards band 1 is the selected one on its
// button, the editor and the plot, whose band text and fill are band 1's default, flat.
TEST_F(EqReset, OkLeavesTheFirstBandSelectedAndNothingOfTheOldOne)
{
    // ClickOn sends real input, so the window must be active first.
    main->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return main->isActiveWindow(); }));
    for (const ResetCase& c : Cases) {
        SCOPED_TRACE(c.suffix);
        DetuneBands(c);
        const auto button = [&](int band) {
            return main->FindComponentAs<LBitmapButton>(QStringLiteral("rzbEq%1").arg(band + 1) + c.suffix);
        };
        // Opens the channel's menu and selects band 4 (index 3), whose detuned frequency code is
        // 103.
        ClickOn(*main->FindComponentAs<LBitmapButton>(QStringLiteral("rzbMenu") + c.suffix));
        ClickOn(*button(3));
        ASSERT_TRUE(button(3)->GetDown());
        const auto& plot = *main->FindComponentAs<LMyFFTDrawPhase>(QStringLiteral("fftDraw") + c.suffix);
        ASSERT_NEAR(plot.SelectedBandDisplay().frequencyHz, DecodeFrequency(103), 0.5);

        modals.Answer([](const ModalRequest& request) {
            request.form->FindComponentAs<LBitmapButton>("btnOK")->Click();
            return int(mrNone);
        });
        ClickOn(*main->FindComponentAs<LBitmapButton>(QStringLiteral("vrbEqReset") + c.suffix));

        EXPECT_FALSE(button(3)->GetDown());
        EXPECT_TRUE(button(0)->GetDown());
        auto& editor = *main->FindComponentAs<TMyPEQAllpass>(QStringLiteral("peqPeq") + c.suffix);
        EXPECT_EQ(editor.GetNowIndex(), 0);
        EXPECT_EQ(editor.GainBox(0)->GetFontColor(), TMyPEQAllpass::HighlightColor);
        EXPECT_NE(editor.GainBox(3)->GetFontColor(), TMyPEQAllpass::HighlightColor);
        const SelectedBand& shown = plot.SelectedBandDisplay();
        const WordAndHalf first = main->UnitControl().GetDefaultPeqBand(c.channel, 0);
        EXPECT_TRUE(shown.shown);
        EXPECT_NEAR(shown.frequencyHz, DecodeFrequency(static_cast<int>(first.w >> 16)), 0.5);
        EXPECT_NEAR(shown.gainDb, 0.0, 1e-6);
        EXPECT_TRUE(std::all_of(shown.curve.begin(), shown.curve.end(), [](double v) { return std::abs(v) < 1e-6; }))
            << "no fill of the old band";
        // The page's frequency slider takes the raw code of band 1's default, not the decoded
        // frequency.
        EXPECT_EQ(main->FindComponentAs<LSlider>("isEqFreq" + PageSuffixOf(c.channel))->GetPosition(),
                  static_cast<int>(first.w >> 16));
    }
}

TEST_F(EqReset, CancelChangesAndSendsNothing)
{
    for (const ResetCase& c : Cases) {
        SCOPED_TRACE(c.suffix);
        DetuneBands(c);
        // The whole model image is kept, so Cancel must leave every byte of it untouched.
        const UnitImageBytes before = main->UnitControl().GetImage();
        const std::size_t mark = Mark();
        ClickResetAndAnswer(c, "btnCancel");
        EXPECT_TRUE(SentSince(mark).empty());
        EXPECT_EQ(main->UnitControl().GetImage(), before);
    }
}

} // namespace
