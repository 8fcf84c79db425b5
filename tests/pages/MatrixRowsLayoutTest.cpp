/*
 * Checks the matrix page's geometry as the window grows. SetUp starts demo mode and opens the
 * page. Place reads a named widget's rectangle, giving an empty one with a failure when the name
 * is not found, and Middle gives that rectangle's vertical centre. Each test resizes to the design
 * size plus some extra before comparing positions.
 */
#include "support/EditorFixture.h"

#include "pages/ChannelNames.h"
#include "pages/MatrixPage.h"
#include "platform/LBitmapButton.h"
#include "protocol/LUnitControl.h"

namespace {

constexpr QSize DesignSize{1126, 725};

class MatrixRowsLayout : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        StartInDemoMode();
        main->FindComponentAs<LBitmapButton>("rzbMenuMatrix")->Click();
    }

    QRect Place(const QString& name) const
    {
        auto* control = main->FindComponentAs<QWidget>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control ? control->geometry() : QRect();
    }
    int Middle(const QString& panel) const { return Place(panel).top() + Place(panel).height() / 2; }
};

// Every route ends in the middle of its source's and its output's panels, however tall the
// window: the rows and the route ends move by the same whole ninths of the extra height.
TEST_F(MatrixRowsLayout, RoutesMeetThePanelMiddlesAtEveryHeight)
{
    // Every output gets mask 0x1FF, all eight inputs plus the effect bus, so a route exists for
    // each source and output pair.
    for (std::uint16_t output = 8; output < 16; ++output)
        main->UnitControl().SetMatrix(output, 0x1FF);
    for (const int r : {0, 90, 325, 600}) {
        ResizeOuter(DesignSize + QSize(0, r));
        // The extra height must match the growth exactly, or the panel middles below would be
        // compared at a different spread.
        ASSERT_EQ(main->GetExtraHeight(), r);
        const QRect area = Place("pbMatrix");
        EXPECT_EQ(area.height(), 240 + r);
        for (const MatrixRouteSegment& route : main->Matrix().Routes()) {
            const QString source = route.source < 8 ? ChannelSuffix(route.source) : QStringLiteral("Eff");
            // Route ends are relative to the drawing area, so its top is added before comparing
            // them with a panel's middle.
            EXPECT_EQ(area.top() + route.y1, Middle("plMatrix" + source)) << r << " source " << route.source;
            EXPECT_EQ(area.top() + route.y2, Middle("plMatrix" + ChannelSuffix(8 + route.output)))
                << r << " output " << route.output;
        }
    }
}

TEST_F(MatrixRowsLayout, RowsSpreadByNinthsAndStagesMoveAlongTheirRows)
{
    // The window is 300 wider and 90 taller. The drawing area grows from 240 to 240 + 90 = 330
    // high, matching the pbMatrix case below.
    ResizeOuter(DesignSize + QSize(300, 90));
    struct Case {
        const char* control;
        QRect place;
    };
    for (const Case& c : {
             Case{"plMatrixInC", {16, 105, 515, 24}},
             Case{"plMatrixOut8", {761, 313, 610, 30}},
             Case{"plMatrixEff", {16, 339, 515, 24}},
             Case{"pbMatrix", {565, 36, 197, 330}},
             Case{"lbMatrixGainInA", {102, 3, 64, 18}},
             Case{"lbMatrixGainOut1", {143, 6, 62, 18}},
             Case{"lbMatrixXoverOut1", {2, 6, 62, 18}},
             Case{"lbMatrixCompEff", {449, 3, 64, 18}},
             Case{"lbMatrixNameOut1", {495, 1, 92, 14}},
             Case{"AuxMixLine1", {534, 32, 2, 294}},
             Case{"AuxMixLine2", {247, 327, 288, 2}},
         }) {
        EXPECT_EQ(Place(c.control), c.place) << c.control;
    }
}

} // namespace
