/*
 * Checks where the overlay toggle rows of the response plots sit at the design window size and how
 * far they move when the window grows wider. It also checks that the controls in each plot box's
 * top strip neither overlap one another nor cut off their text, in either language.
 * ExpectStripClear collects a box's direct children that lie above StripBottom and compares every
 * pair's geometry. It then measures label and toggle captions with their font's metrics, and
 * ExpectEveryStripClear runs it over the sixteen channel boxes and the effect and gain boxes.
 */
#include "pages/OverlayFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "platform/LLabel.h"

#include <QAction>
#include <QFontMetrics>

namespace {

// Pixel row in the box's coordinates that a control's bottom must lie above to count as part of
// the top strip; QRect::bottom() is the last row inside, so a control covering rows 0 to 21
// counts.
constexpr int StripBottom = 22;

class OverlayLayout : public OverlayFixture {
protected:
    int Left(const QString& name) const { return Get<QWidget>(name).x(); }

    // The controls in the strip above the box's plot overlap nothing, and every toggle's caption
    // fits beside its lamp.
    void ExpectStripClear(const QString& box)
    {
        SCOPED_TRACE(box.toStdString());
        std::vector<const QWidget*> strip;
        // Only direct children are taken here, so a row widget is compared as one rectangle rather
        // than by the controls inside it.
        for (const QWidget* control : Get<QWidget>(box).findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->geometry().bottom() < StripBottom)
                strip.push_back(control);
        // Each unordered pair is compared once because j starts after i: four strip controls give
        // 6 checks.
        for (std::size_t i = 0; i < strip.size(); ++i)
            for (std::size_t j = i + 1; j < strip.size(); ++j)
                EXPECT_FALSE(strip[i]->geometry().intersects(strip[j]->geometry()))
                    << strip[i]->objectName().toStdString() << " and " << strip[j]->objectName().toStdString();
        for (const LLabel* label : Get<QWidget>(box).findChildren<LLabel*>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString();
        // Unlike the label search above, this one finds toggles at any depth, including those
        // inside the rows.
        for (const LLampButton* toggle : Get<QWidget>(box).findChildren<LLampButton*>()) {
            // 20 pixels of each toggle are held back for its lamp: a 70-pixel toggle leaves 50
            // pixels for the caption.
            const int captionRoom = toggle->width() - 20;
            EXPECT_LE(QFontMetrics(toggle->font()).horizontalAdvance(toggle->GetCaption()), captionRoom)
                << toggle->objectName().toStdString();
        }
    }
    void ExpectEveryStripClear()
    {
        // The sixteen channel boxes are named by ChannelSuffix; the effect and gain boxes follow.
        for (int channel = 0; channel < 16; ++channel)
            ExpectStripClear("rzgFft" + ChannelSuffix(channel));
        ExpectStripClear("rzgFftEff");
        ExpectStripClear("rzgFftGain");
    }
};

TEST_F(OverlayLayout, RowsSitAtTheirPlacesAndMoveWithTheExtraWidth)
{
    ResizeOuter(MainWindowLayout::DesignSize);
    EXPECT_EQ(Left("rzgFftShowChInA"), 420);
    EXPECT_EQ(Left("rzgFftShowChOut8"), 420);
    EXPECT_EQ(Left("rzgFftShowChIn"), 130);
    EXPECT_EQ(Left("rzgFftShowChOut"), 662);
    EXPECT_EQ(Left("lbFftGainOut"), 600);
    EXPECT_EQ(Left("vrbEqBypassInC"), 776);

    const int w = 201;
    // An odd extra width shows the rounding: rows that take half of it move by 201 / 2 = 100 with
    // integer division, while rows that take all of it move by the full 201.
    ResizeOuter(MainWindowLayout::DesignSize + QSize(w, 0));
    EXPECT_EQ(Left("rzgFftShowChInD"), 420 + w / 2);
    EXPECT_EQ(Left("rzgFftShowChOut2"), 420 + w / 2);
    EXPECT_EQ(Left("rzgFftShowChIn"), 130 + w / 2);
    EXPECT_EQ(Left("rzgFftShowChOut"), 662 + w);
    EXPECT_EQ(Left("lbFftGainOut"), 600 + w / 2);
    EXPECT_EQ(Left("vrbEqShowAllEff"), 934 + w);
    // The output row still ends over its plot.
    EXPECT_LE(Get<QWidget>("rzgFftShowChOut").geometry().right(), Get<QWidget>("fftDrawGainOut").geometry().right());
}

TEST_F(OverlayLayout, NothingInTheStripsOverlapsOrIsCutInEitherLanguage)
{
    ResizeOuter(MainWindowLayout::DesignSize);
    ExpectEveryStripClear();
    // After the language switch the same geometry is measured again, so a caption that fits only
    // in the first language fails here.
    main->FindComponentAs<QAction>("ChineseSimplified")->trigger();
    ExpectEveryStripClear();
}

} // namespace
