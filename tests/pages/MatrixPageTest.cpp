/*
 * Drives the matrix page through its crosspoint buttons, each named rzb, a source mark, MatrixOut
 * and an output number. They are checked against the model's 16-bit routing mask per output, where
 * bits 0 to 7 are inputs A to H and bit 8 is the effect bus. SetUp opens the page before each
 * test. Each test clicks or refreshes, then compares button states, stored masks, the
 * CM_MCS_MATRIX frames sent since a mark and the route segments the page draws.
 */
#include "pages/EditedPage.h"

#include "pages/MatrixPage.h"
#include "platform/LBitmapButton.h"
#include "protocol/LUnitControl.h"

#include "support/Artifacts.h"
#include "support/EventLoop.h"

#include <QTest>

#include <algorithm>

namespace {

namespace Code = CommandCode;

constexpr int Output2 = 9;
constexpr int Output3 = 10;
constexpr int Output4 = 11;
constexpr std::uint16_t EffectBit = 1u << 8;

class MatrixPageTest : public EditedPage {
protected:
    void SetUp() override
    {
        EditedPage::SetUp();
        Get<LBitmapButton>("rzbMenuMatrix").Click();
    }

    LBitmapButton& Crosspoint(const QString& name) const { return Get<LBitmapButton>(name); }
    std::uint16_t Mask(int output) const { return main->UnitControl().GetMatrix(output); }
    // True when any drawn segment runs from the source, where 8 is the effect bus, to the output
    // counted from 0.
    bool HasRoute(int source, int output) const
    {
        const auto routes = main->Matrix().Routes();
        return std::any_of(routes.begin(), routes.end(),
                           [&](const MatrixRouteSegment& r) { return r.source == source && r.output == output; });
    }
    // The expected payload: the channel index, then the mask's low byte, then its high byte.
    static BSTM MatrixPayload(int channel, std::uint16_t mask)
    {
        return {static_cast<std::uint8_t>(channel), static_cast<std::uint8_t>(mask & 0xFF),
                static_cast<std::uint8_t>(mask >> 8)};
    }
};

TEST_F(MatrixPageTest, CrosspointsShowTheStoredRoutingAfterARefresh)
{
    main->UnitControl().SetMatrix(Output4, 0x0105);   // inputs A and C and the effect bus
    main->RefreshFromUnit();
    for (const char* mark : {"A", "B", "C", "D", "E", "F", "G", "H", "Eff"}) {
        const QString name = QStringLiteral("rzb%1MatrixOut4").arg(mark);
        const bool routed = QString(mark) == "A" || QString(mark) == "C" || QString(mark) == "Eff";
        EXPECT_EQ(Crosspoint(name).GetDown(), routed) << name.toStdString();
    }
    EXPECT_TRUE(Crosspoint("rzbBMatrixOut2").GetDown()) << "output 2 keeps input B as a unit starts";
    EXPECT_FALSE(Crosspoint("rzbAMatrixOut2").GetDown());
}

TEST_F(MatrixPageTest, TurningTheEffectCrosspointOnAndOffSendsTheMaskAndRedrawsTheRoute)
{
    // The mask is read before the click, so each step can be checked as before with or without the
    // effect bit.
    const std::uint16_t before = Mask(Output3);
    LBitmapButton& effect = Crosspoint("rzbEffMatrixOut3");

    std::size_t mark = Mark();
    QTest::mouseClick(&effect, Qt::LeftButton);
    EXPECT_TRUE(effect.GetDown());
    EXPECT_EQ(Mask(Output3), before | EffectBit);
    auto sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, Code::CM_MCS_MATRIX);
    EXPECT_EQ(sent[0].payload, MatrixPayload(Output3, before | EffectBit));
    // Output 3 is index 2 among the outputs, so the effect route runs from source 8 to output 2.
    EXPECT_TRUE(HasRoute(8, 2));

    mark = Mark();
    QTest::mouseClick(&effect, Qt::LeftButton);
    EXPECT_FALSE(effect.GetDown());
    EXPECT_EQ(Mask(Output3), before);
    sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, MatrixPayload(Output3, before));
    EXPECT_FALSE(HasRoute(8, 2));
    EXPECT_TRUE(HasRoute(2, 2)) << "input C still feeds output 3";
}

TEST_F(MatrixPageTest, ALinkedOutputChangesAndSendsOnlyItsOwnMask)
{
    main->UnitControl().SetLinkGroup(Output2, 0b110);   // output 2 leads output 3
    const std::uint16_t partner = Mask(Output3);
    const std::size_t mark = Mark();
    Crosspoint("rzbHMatrixOut2").Click();
    // Output 2 starts fed by input B, 0x0002. Adding input H, bit 7, gives 0x0082, and the linked
    // output 3 keeps its own mask.
    EXPECT_EQ(Mask(Output2), 0x0082);
    EXPECT_EQ(Mask(Output3), partner);
    const auto sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, MatrixPayload(Output2, 0x0082));
}

TEST_F(MatrixPageTest, ARefreshSetsTheCrosspointsAndSendsNothing)
{
    // 0x00FF routes all eight inputs, so input G's crosspoint comes down.
    main->UnitControl().SetMatrix(Output2, 0x00FF);
    const std::size_t mark = Mark();
    main->RefreshFromUnit();
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_TRUE(Crosspoint("rzbGMatrixOut2").GetDown());
}

TEST_F(MatrixPageTest, ScreenshotOfThePageWithAnEffectRoute)
{
    Crosspoint("rzbEffMatrixOut3").Click();
    Crosspoint("rzbAMatrixOut5").Click();
    Spin(50);
    EXPECT_TRUE(main->grab().save(ArtifactPath("matrix-page-effect-route.png")));
}

} // namespace
