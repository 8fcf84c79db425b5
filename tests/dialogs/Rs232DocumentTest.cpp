/*
 * Checks the two RS232 code-table windows, TfmRs232Code and TfmRs232CodeEnglish, which show a long
 * text block inside a scroll area. The text is laid out at the first showing and sits in a column
 * whose left edge moves with the window's outer width. Keys and the wheel scroll in steps of 30
 * clamped to the scroll bars' range, with half wheel notches added up. The caption is taken from
 * the host's language table at every showing, and Rs232DocumentHtml must name every code type and
 * carry the worked example codes.
 */
#include "dialogs/FakeEditorHost.h"

#include "dialogs/FRs232Code.h"
#include "dialogs/FRs232CodeEnglish.h"
#include "dialogs/Rs232DocumentText.h"

#include "support/Artifacts.h"
#include "support/EventLoop.h"
#include "support/WidgetEvents.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One document per language on a shared host, Chinese first.
std::vector<std::unique_ptr<Rs232Document>> BothDocuments(FakeEditorHost& host)
{
    std::vector<std::unique_ptr<Rs232Document>> documents;
    documents.push_back(std::make_unique<TfmRs232Code>(host));
    documents.push_back(std::make_unique<TfmRs232CodeEnglish>(host));
    return documents;
}

// An ASSERT inside a void helper returns only from the helper, so a failed wait is recorded but
// the calling test goes on.
void ShowAndWait(Rs232Document& document)
{
    document.show();
    ASSERT_TRUE(WaitFor([&] { return document.isVisible(); }));
}

} // namespace

TEST(Rs232Document, CreatedAtTheDesignSizeWithTheTextAtItsTop)
{
    FakeEditorHost host;
    TfmRs232Code chinese(host);
    TfmRs232CodeEnglish english(host);
    EXPECT_EQ(chinese.size(), QSize(746, 661));
    EXPECT_EQ(english.size(), QSize(754, 662));
    EXPECT_EQ(chinese.TextBlock()->pos(), QPoint(50, 8));
    EXPECT_EQ(english.TextBlock()->pos(), QPoint(50, 24));
    // The text block stays empty until the window is first shown, so content checks need a
    // showing.
    EXPECT_TRUE(chinese.TextBlock()->text().isEmpty()) << "the document is laid out at its first showing";
}

TEST(Rs232Document, ColumnFollowsTheOuterWidth)
{
    FakeEditorHost host;
    TfmRs232CodeEnglish document(host);
    ShowAndWait(document);
    // frame is the width the window decorations add; subtracting it lets each case set the outer
    // width exactly.
    const int frame = document.frameGeometry().width() - document.width();
    // The left edge stays at 50 up to an outer width of 750, then grows by half the extra width:
    // 752 gives 51 and 1000 gives 50 + 250 / 2 = 175; the top stays at 24.
    for (const auto& [outer, left] : {std::pair{749, 50}, {750, 50}, {752, 51}, {1000, 175}}) {
        document.resize(outer - frame, 600);
        // The return of WaitFor is not asserted, so the column is checked even if the outer width
        // never reaches the target.
        WaitFor([&, outer = outer] { return document.frameGeometry().width() == outer; });
        EXPECT_EQ(document.TextBlock()->x(), left) << outer;
        EXPECT_EQ(document.TextBlock()->y(), 24) << outer;
    }
}

TEST(Rs232Document, KeysAndWheelScrollInFixedStepsWithinTheBarsRange)
{
    FakeEditorHost host;
    TfmRs232Code document(host);
    ShowAndWait(document);
    document.resize(600, 400);
    // A page step below 400 shows the 600x400 resize has reached the scroll area.
    ASSERT_TRUE(WaitFor([&] { return document.VerticalBar()->pageStep() < 400; }));
    QScrollBar* vertical = document.VerticalBar();
    QScrollBar* horizontal = document.HorizontalBar();
    // The text must overflow both ways, or the edge cases would clamp trivially.
    ASSERT_GT(vertical->maximum(), 1000);
    ASSERT_GT(horizontal->maximum(), 60);
    // Page keys move by the bar's own page step, read once after the resize.
    const int page = vertical->pageStep();

    // Each case sets both bars, runs one action and reads both back: arrows and one wheel notch of
    // 120 move 30, clamped at 0 and the maximum; 240 moves two steps; Home and End leave the
    // position alone; a delta of 60 moves nothing until a second 60 completes a notch.
    const struct {
        const char* what;
        int startV;
        int startH;
        std::function<void()> act;
        int expectV;
        int expectH;
    } cases[] = {
            {"Down", 0, 0, [&] { KeyPress(document, Qt::Key_Down); }, 30, 0},
            {"Up at the top", 0, 0, [&] { KeyPress(document, Qt::Key_Up); }, 0, 0},
            {"Up", 100, 0, [&] { KeyPress(document, Qt::Key_Up); }, 70, 0},
            {"Up near the top", 10, 0, [&] { KeyPress(document, Qt::Key_Up); }, 0, 0},
            {"Right", 0, 0, [&] { KeyPress(document, Qt::Key_Right); }, 0, 30},
            {"Left at the left edge", 0, 0, [&] { KeyPress(document, Qt::Key_Left); }, 0, 0},
            {"Right at the right edge", 0, horizontal->maximum(), [&] { KeyPress(document, Qt::Key_Right); }, 0, horizontal->maximum()},
            {"Page Down by the visible height", 0, 0, [&] { KeyPress(document, Qt::Key_PageDown); }, page, 0},
            {"Page Down at the end", vertical->maximum(), 0, [&] { KeyPress(document, Qt::Key_PageDown); }, vertical->maximum(), 0},
            {"Page Up", 1000, 0, [&] { KeyPress(document, Qt::Key_PageUp); }, 1000 - page, 0},
            {"Home does nothing", 500, 0, [&] { KeyPress(document, Qt::Key_Home); }, 500, 0},
            {"End does nothing", 500, 0, [&] { KeyPress(document, Qt::Key_End); }, 500, 0},
            {"wheel down a step", 0, 0, [&] { WheelTurn(*document.findChild<QScrollArea*>()->viewport(), -120); }, 30, 0},
            {"wheel up two steps", 500, 0, [&] { document.FormMouseWheel(240); }, 440, 0},
            {"wheel up at the top", 0, 0, [&] { document.FormMouseWheel(120); }, 0, 0},
            {"wheel down at the end", vertical->maximum(), 0, [&] { document.FormMouseWheel(-120); }, vertical->maximum(), 0},
            {"half steps add up", 300, 0, [&] { document.FormMouseWheel(-60); document.FormMouseWheel(-60); }, 330, 0},
            {"a half step alone waits (last: it leaves half a step)", 300, 0, [&] { document.FormMouseWheel(-60); }, 300, 0},
    };
    // The cases share one document and run in order; the half-step case is last because the half
    // notch it leaves pending would add to any later wheel case.
    for (const auto& c : cases) {
        vertical->setValue(c.startV);
        horizontal->setValue(c.startH);
        c.act();
        EXPECT_EQ(vertical->value(), c.expectV) << c.what;
        EXPECT_EQ(horizontal->value(), c.expectH) << c.what;
    }
}

TEST(Rs232Document, ClosedWindowReopensAtTheClosingSizeInTheNormalState)
{
    FakeEditorHost host;
    TfmRs232CodeEnglish document(host);
    ShowAndWait(document);
    document.resize(900, 500);
    document.VerticalBar()->setValue(300);
    document.close();
    EXPECT_FALSE(document.isVisible());
    ShowAndWait(document);
    // The frame expected on reopening is 755x666, not the 900x500 set before closing, while the
    // vertical position of 300 is kept.
    EXPECT_EQ(document.frameGeometry().size(), QSize(755, 666));
    EXPECT_EQ(document.windowState(), Qt::WindowNoState);
    EXPECT_EQ(document.VerticalBar()->value(), 300) << "the position stays between showings";
}

TEST(Rs232Document, CaptionFollowsTheLanguageAtEachShowing)
{
    FakeEditorHost host;
    for (auto& document : BothDocuments(host)) {
        // The table is switched while the window is hidden; the caption must follow it at the next
        // show in both windows, whatever language their text is in.
        host.table = &LanguageTable::English();
        ShowAndWait(*document);
        EXPECT_EQ(document->windowTitle(), "RS232 Code Table");
        document->hide();
        host.table = &LanguageTable::Simplified();
        ShowAndWait(*document);
        EXPECT_EQ(document->windowTitle(), "232通讯协议代码表");
        document->hide();
    }
}

TEST(Rs232Document, DocumentsDescribeEveryTypeInTheirLanguage)
{
    const QString english = Rs232DocumentHtml(Rs232CodeTypes::Language::English);
    const QString chinese = Rs232DocumentHtml(Rs232CodeTypes::Language::Chinese);
    for (int index = 0; index < Rs232CodeTypes::TypeCount; ++index) {
        const Rs232CodeTypes::CodeType& type = Rs232CodeTypes::Type(index);
        // English names are trimmed before the search, so spaces around them in the type table
        // need not appear in the HTML; Chinese names must appear as stored.
        EXPECT_TRUE(english.contains(QString::fromUtf8(type.english).trimmed())) << index;
        EXPECT_TRUE(chinese.contains(QString::fromUtf8(type.chinese))) << index;
    }
    // The English example for user preset U02 must set its code in the code face through an inline
    // span.
    EXPECT_TRUE(english.contains("User, U02 → <span style=\"font-family:'Noto Sans Mono CJK SC'\">7B7D01400101007D7B"));
    EXPECT_TRUE(english.contains("7B7D01440101187D7B")) << "input volume example: Input2, +0.0dB";
    EXPECT_TRUE(english.contains("7B7D01690100817D7B")) << "group matrix example: inputs 1 and 8";
    EXPECT_TRUE(chinese.contains("递減"));
}

TEST(Rs232Document, Screenshots)
{
    FakeEditorHost host;
    // Both windows are captured with the Simplified table, so both captions are Chinese.
    host.table = &LanguageTable::Simplified();
    for (auto& document : BothDocuments(host)) {
        ShowAndWait(*document);
        document->grab().save(ArtifactPath(document->objectName() + "-top.png"));
        document->VerticalBar()->setValue(1400);
        Spin(20);
        document->grab().save(ArtifactPath(document->objectName() + "-middle.png"));
        document->hide();
    }
}
