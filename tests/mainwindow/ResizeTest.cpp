#include "support/EditorFixture.h"

#include "mainwindow/MainWindowLayout.h"

namespace {

class Resize : public EditorFixture {
protected:
    QRect Place(const char* name) const { return main->FindComponentAs<QWidget>(name)->geometry(); }
};

TEST_F(Resize, DesignSizeKeepsTheGivenPlacesAndExtraSizeGoesToThePages)
{
    main->resize(MainWindowLayout::DesignSize);
    EXPECT_EQ(main->GetExtraHeight(), 0);
    EXPECT_EQ(Place("rzgMain"), MainWindowLayout::Main);
    EXPECT_EQ(Place("rzgFftInA"), MainWindowLayout::ResponseBox);
    EXPECT_EQ(Place("rzgParamInA"), MainWindowLayout::ParameterBox);
    EXPECT_EQ(Place("fftDrawOut8"), MainWindowLayout::ChannelPlot);
    EXPECT_EQ(Place("rzgPreset"), MainWindowLayout::Preset);
    EXPECT_EQ(Place("vrbEqBypassInA").left(), 776);
    EXPECT_EQ(Place("vrbEqResetEff").left(), 857);
    EXPECT_EQ(Place("vrbEqShowAllOut3").left(), 934);

    const int r = 91;
    const int w = 201;
    main->resize(MainWindowLayout::DesignSize + QSize(w, r));
    EXPECT_EQ(main->GetExtraHeight(), r);
    EXPECT_EQ(Place("rzgMain").size(), QSize(1112 + w, 629 + r));
    EXPECT_EQ(Place("rzgFftComp").size(), QSize(1112 + w, 284 + r));
    EXPECT_EQ(Place("rzgParamOut1").topLeft(), QPoint(20 + w / 2, 292 + r));
    EXPECT_EQ(Place("rzgParamEff").height(), 282 + r);
    EXPECT_EQ(Place("fftDrawInC").size(), QSize(1070 + w, 255 + r));
    EXPECT_EQ(Place("fftDrawGainOut"), QRect(550 + w / 2, 22, 530 + w / 2, 255 + r));
    EXPECT_EQ(Place("ipGate").height(), 230 + r);
    EXPECT_EQ(Place("rzgPreset").top(), 624 + r);
    EXPECT_EQ(Place("rzbMenuLink").left(), 1052 + w);
    EXPECT_EQ(Place("rzgFunction").width(), 1115 + w);
    EXPECT_EQ(Place("vrbEqShowAllInH").left(), 934 + w);

    // Back at the design size every place returns.
    main->resize(MainWindowLayout::DesignSize);
    EXPECT_EQ(Place("rzgParamInA"), MainWindowLayout::ParameterBox);
    EXPECT_EQ(Place("fftDrawGainOut"), MainWindowLayout::GainOutPlot);
}

} // namespace
