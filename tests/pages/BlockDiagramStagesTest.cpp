/*
 * Checks that clicking a stage label on the block diagram opens the page that edits that stage.
 * Setup shows the matrix page. RecordPagesOpened wraps the click handler of each menu button, so
 * every page a button opens is appended in order to a shared list, and the original handler still
 * runs. The tests click labels, then compare that list and the current page with the expected page
 * numbers.
 */
#include "pages/EditedPage.h"

#include "platform/LBitmapButton.h"
#include "platform/ComponentRegistry.h"
#include "platform/LLabel.h"

#include "support/WindowInput.h"

#include <QTest>

namespace {

// Page numbers are the tags the menu buttons carry; the matrix page itself is 19.
constexpr int CompressorPage = 16;
constexpr int DelayPage = 17;
constexpr int EffectPage = 18;
constexpr int MatrixPageNumber = 19;
constexpr int GatePage = 20;

class BlockDiagramStages : public EditedPage {
protected:
    void SetUp() override
    {
        EditedPage::SetUp();
        ShowMatrix();
    }

    void ShowMatrix() { Get<LBitmapButton>("rzbMenuMatrix").Click(); }

    // The pages the menu buttons open from here on, in order.
    void RecordPagesOpened()
    {
        // The list is shared because each wrapped handler holds its own pointer to it, and the
        // fixture keeps one more so tests can read and clear it.
        auto opened = std::make_shared<std::vector<int>>();
        // Tags 0 to 21 are wrapped. The old handler is captured by value, so after the tag is
        // logged the page still opens as before.
        for (int page = 0; page < 22; ++page) {
            auto* button = FindMenuButton(page);
            button->OnClick = [opened, original = button->OnClick](QObject* sender) {
                opened->push_back(GetTag(sender));
                original(sender);
            };
        }
        pagesOpened = opened;
    }

    LBitmapButton* FindMenuButton(int page) const
    {
        // Only buttons whose name starts with rzbMenu count, and rzbMenuLink is skipped even if
        // its tag matches. The first match in findChildren order is returned, or null if none
        // matches.
        for (LBitmapButton* button : main->findChildren<LBitmapButton*>())
            if (button->objectName().startsWith("rzbMenu") && button->objectName() != "rzbMenuLink" &&
                GetTag(button) == page)
                return button;
        return nullptr;
    }

    std::shared_ptr<std::vector<int>> pagesOpened;
};

TEST_F(BlockDiagramStages, EachStageLabelOpensThePageThatEditsIt)
{
    struct Case {
        const char* label;
        const char* caption;
        std::vector<int> pages;
    };
    // One label can open two pages. The SEL label on input C's delay opens the delay page and then
    // the effect page, so both are logged and the last one is left showing.
    const Case cases[] = {
        {"lbMatrixDelayInC", "SEL", {DelayPage, EffectPage}},
        {"lbMatrixDelayOut4", "DELAY", {DelayPage}},
        {"lbMatrixPeqOut6", "PEQ", {13}},
        {"lbMatrixPhaseInB", "FBQ", {1}},
        {"lbMatrixHpLpInH", "HP/LP", {7}},
        {"lbMatrixXoverOut8", "XOVER", {15}},
        {"lbMatrixCompOut1", "COMP", {CompressorPage}},
        {"lbMatrixGateInA", "GATE", {GatePage}},
        {"lbMatrixSelEff", "SEL", {EffectPage}},
        {"lbMatrixMuteEff", "MUTE", {EffectPage}},
    };
    RecordPagesOpened();
    for (const Case& c : cases) {
        // Each case starts back on the matrix page with an empty log, so only the pages opened by
        // this label are counted.
        ShowMatrix();
        pagesOpened->clear();
        LLabel& label = Get<LLabel>(c.label);
        EXPECT_EQ(label.GetCaption(), c.caption) << c.label;
        ClickOn(label);
        EXPECT_EQ(*pagesOpened, c.pages) << c.label;
        EXPECT_EQ(main->GetCurrentPage(), c.pages.back()) << c.label;
    }
}

TEST_F(BlockDiagramStages, AnOutputDelayBringsTheOutputSlidersToTheFront)
{
    // Raising the input panel first puts it on top, so the check proves that the click raised the
    // output panel; raise moves a widget to the end of its parent's children list.
    auto& outputs = Get<QWidget>("rzpDelayOut");
    Get<QWidget>("rzpDelayIn").raise();
    ClickOn(Get<LLabel>("lbMatrixDelayOut2"));
    EXPECT_EQ(main->GetCurrentPage(), DelayPage);
    EXPECT_EQ(outputs.parentWidget()->children().last(), &outputs);
}

TEST_F(BlockDiagramStages, NameLabelsAndShapesTakeNoStageClickAndStagesShowTheHand)
{
    LLabel& stage = Get<LLabel>("lbMatrixGainInC");
    // The mouse move over a gain stage must show the hand. Clicking a name label must leave the
    // matrix page showing.
    QTest::mouseMove(&stage, stage.rect().center());
    EXPECT_EQ(stage.cursor().shape(), Qt::PointingHandCursor);
    ClickOn(Get<LLabel>("lbMatrixNameOut3"));
    EXPECT_EQ(main->GetCurrentPage(), MatrixPageNumber);
}

} // namespace
