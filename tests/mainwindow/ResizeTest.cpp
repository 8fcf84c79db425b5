/*
 * Checks how the main window lays itself out as its outer frame is resized. At the design size,
 * every control keeps its design place. Extra height goes to the pages and moves the controls
 * below them down; extra width widens full-width boxes and shifts right-half boxes by half of it.
 * Below the design size, the client area scrolls instead and no control moves. Extra height once
 * given is kept when the window shrinks again and stays reachable by scrolling.
 */
#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"
#include "support/QtPrinting.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

class Resize : public EditorFixture {
protected:
    // Geometry relative to the control's parent.
    QRect Place(const char* name) const { return main->FindComponentAs<QWidget>(name)->geometry(); }
    QScrollArea& ClientArea() const { return *main->FindComponentAs<QScrollArea>("scrClient"); }
    bool Scrolls() const
    {
        // True when either scroll bar shows.
        return ClientArea().horizontalScrollBar()->isVisible() || ClientArea().verticalScrollBar()->isVisible();
    }
    // Every control of the client area with where it sits in its parent.
    QStringList Places() const
    {
        QStringList places;
        // findChildren walks all descendants, so nested controls are listed too; two lists are
        // equal only if every name and place match in the same order.
        for (const QWidget* control : ClientArea().widget()->findChildren<QWidget*>()) {
            const QRect place = control->geometry();
            places << QStringLiteral("%1 %2,%3 %4x%5")
                          .arg(control->objectName())
                          .arg(place.left())
                          .arg(place.top())
                          .arg(place.width())
                          .arg(place.height());
        }
        return places;
    }
};

TEST_F(Resize, AtStartUpTheOuterFrameHasTheDesignSizeAndTheDesignLayout)
{
    // The test platform draws no frame but reports one, as a window manager does.
    ASSERT_TRUE(WaitFor([&] { return main->frameGeometry().size() != main->size(); }));
    // The design size is measured on the outer frame, the reported frame included.
    EXPECT_EQ(main->frameGeometry().size(), MainWindowLayout::DesignSize);
    EXPECT_EQ(main->GetExtraHeight(), 0);
    EXPECT_EQ(Place("rzgMain"), MainWindowLayout::Main);
    EXPECT_FALSE(Scrolls());
}

TEST_F(Resize, DesignSizeKeepsTheGivenPlacesAndExtraSizeGoesToThePages)
{
    ResizeOuter(MainWindowLayout::DesignSize);
    EXPECT_EQ(main->GetExtraHeight(), 0);
    EXPECT_EQ(Place("rzgMain"), MainWindowLayout::Main);
    EXPECT_EQ(Place("rzgFftInA"), MainWindowLayout::ResponseBox);
    EXPECT_EQ(Place("rzgParamInA"), MainWindowLayout::ParameterBox);
    EXPECT_EQ(Place("fftDrawOut8"), MainWindowLayout::ChannelPlot);
    EXPECT_EQ(Place("rzgPreset"), MainWindowLayout::Preset);
    EXPECT_EQ(Place("vrbEqBypassInA").left(), 776);
    EXPECT_EQ(Place("vrbEqResetEff").left(), 857);
    EXPECT_EQ(Place("vrbEqShowAllOut3").left(), 934);

    // Extra height r and width w; w is odd, so w / 2 is 100 and right-half places shift by 100,
    // moving rzgParamOut1 to x 120, for example.
    const int r = 91;
    const int w = 201;
    ResizeOuter(MainWindowLayout::DesignSize + QSize(w, r));
    EXPECT_EQ(main->GetExtraHeight(), r);
    EXPECT_EQ(Place("rzgMain").size(), QSize(1112 + w, 629 + r));
    EXPECT_EQ(Place("rzgFftComp").size(), QSize(1112 + w, 284 + r));
    EXPECT_EQ(Place("rzgParamOut1").topLeft(), QPoint(20 + w / 2, 292 + r));
    EXPECT_EQ(Place("rzgParamEff").height(), 282 + r);
    EXPECT_EQ(Place("fftDrawInC").size(), QSize(1070 + w, 255 + r));
    EXPECT_EQ(Place("fftDrawGainOut"), QRect(550 + w / 2, 22, 530 + w / 2, 255 + r));
    EXPECT_EQ(Place("ipGate").height(), 230 + r);
    // The preset box below the pages moves down by the whole extra height.
    EXPECT_EQ(Place("rzgPreset").top(), 624 + r);
    EXPECT_EQ(Place("rzbMenuLink").left(), 1052 + w);
    EXPECT_EQ(Place("rzgFunction").width(), 1115 + w);
    EXPECT_EQ(Place("vrbEqShowAllInH").left(), 934 + w);

    // Back at the design size every place returns.
    ResizeOuter(MainWindowLayout::DesignSize);
    EXPECT_EQ(Place("rzgParamInA"), MainWindowLayout::ParameterBox);
    EXPECT_EQ(Place("fftDrawGainOut"), MainWindowLayout::GainOutPlot);
}

TEST_F(Resize, BelowTheDesignSizeTheClientScrollsAndNothingMoves)
{
    ResizeOuter(MainWindowLayout::DesignSize);
    EXPECT_FALSE(Scrolls());
    const QSize view = ClientArea().viewport()->size();
    EXPECT_GE(view.width(), MainWindowLayout::ClientSize.width()) << "nothing is cut at the design size";
    EXPECT_GE(view.height(), MainWindowLayout::ClientSize.height());
    const QStringList design = Places();

    // Smaller than the design size both ways: both bars show and every control stays put.
    ResizeOuter({800, 500});
    EXPECT_TRUE(ClientArea().horizontalScrollBar()->isVisible());
    EXPECT_TRUE(ClientArea().verticalScrollBar()->isVisible());
    EXPECT_EQ(Places(), design);
    EXPECT_EQ(main->GetExtraHeight(), 0);

    // One pixel too narrow: the bar policy stays as-needed and nothing moves.
    ResizeOuter({MainWindowLayout::DesignSize.width() - 1, MainWindowLayout::DesignSize.height()});
    EXPECT_EQ(ClientArea().horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << "one pixel too narrow";
    EXPECT_EQ(Places(), design);

    ResizeOuter(MainWindowLayout::DesignSize);
    EXPECT_FALSE(Scrolls());
    EXPECT_EQ(Places(), design);
}

TEST_F(Resize, ShrinkingBelowTheDesignHeightKeepsTheEnlargedLayoutInReach)
{
    ResizeOuter(MainWindowLayout::DesignSize + QSize(0, 90));
    EXPECT_FALSE(Scrolls());
    ResizeOuter(MainWindowLayout::DesignSize - QSize(0, 100));
    // Shrinking keeps the 90 extra pixels, so the client is now taller than the view and scrolls.
    EXPECT_EQ(main->GetExtraHeight(), 90);
    EXPECT_EQ(Place("rzgPreset").top(), 624 + 90);
    QScrollBar& vertical = *ClientArea().verticalScrollBar();
    ASSERT_TRUE(vertical.isVisible());
    // Scrolled to the bottom, the whole preset box must lie inside the viewport.
    vertical.setValue(vertical.maximum());
    const QWidget& preset = *main->FindComponentAs<QWidget>("rzgPreset");
    const QRect presetInView(preset.mapTo(ClientArea().viewport(), QPoint(0, 0)), preset.size());
    EXPECT_GE(presetInView.top(), 0);
    EXPECT_LE(presetInView.bottom(), ClientArea().viewport()->rect().bottom()) << "the preset box can be scrolled to";
}

} // namespace
