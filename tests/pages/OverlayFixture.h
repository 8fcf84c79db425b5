#pragma once

#include "support/EditorFixture.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/MyPEQAllpass.h"
#include "controls/TPlotList.h"
#include "pages/ChannelNames.h"
#include "platform/LLampButton.h"
#include "protocol/EditorConstants.h"

#include <algorithm>
#include <array>

// The main window with helpers to change a channel's total, flip toggles and read what each
// plot holds and draws.
class OverlayFixture : public EditorFixture {
protected:
    using Curve = decltype(FilterSection::curve);
    static constexpr int InputA = 0;
    static constexpr int InputB = 1;
    static constexpr int InputC = 2;
    static constexpr int Output1 = 8;
    static constexpr int Output3 = 10;
    static constexpr int InputOverview = 16;
    static constexpr int OutputOverview = 17;

    template <typename T>
    T& Get(const QString& name) const
    {
        T* component = main->FindComponentAs<T>(name);
        EXPECT_NE(component, nullptr) << name.toStdString();
        return *component;
    }
    LLampButton& Toggle(const QString& name) const { return Get<LLampButton>(name); }
    void Choose(const QString& pageButton) { Get<LBitmapButton>(pageButton).Click(); }

    // Band 1 of the channel's editor at the gain, its total rebuilt and marked as changed, as
    // an EQ edit leaves it.
    void ChangeTotal(int channel, double gainDb)
    {
        Get<TMyPEQAllpass>("peqPeq" + ChannelSuffix(channel)).SetGainValue(0, gainDb);
        main->UpdateEqCurve(Get<LMyFFTDrawPhase>("fftDraw" + ChannelSuffix(channel)));
        main->MarkCurveDirty(channel);
    }

    const Curve& Slot(int plot, int slot) { return main->PlotOf(plot).Section(slot).curve; }
    const Curve& Total(int channel) { return Slot(channel, Plot::TotalSection); }
    // The curve drawn on the plot under the id; null when none is.
    const TPlotListMember* Drawn(int plot, int id) { return main->PlotControlOf(plot).Curves().FindPlot(id); }
    static bool DrawnAs(const TPlotListMember* curve, const Curve& points, int channel)
    {
        return curve && curve->color == EditorConstants::CurveColors[static_cast<std::size_t>(channel)] &&
               std::equal(points.begin(), points.end(), curve->y.begin(), curve->y.end());
    }
    bool Marked(int plot, int channel) const { return (main->CurveDirtyMask(plot) >> channel & 1u) != 0; }
    std::array<std::uint32_t, 18> Masks() const
    {
        std::array<std::uint32_t, 18> masks{};
        for (int plot = 0; plot < 18; ++plot)
            masks[static_cast<std::size_t>(plot)] = main->CurveDirtyMask(plot);
        return masks;
    }
};
