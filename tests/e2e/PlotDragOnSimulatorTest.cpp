// A band drag and a cut-filter edit on the main window end in the simulated processor's image.

#include "e2e/EditorAgainstSimulator.h"
#include "pages/PlotPointer.h"

#include "controls/LMyFFTDrawPhase.h"
#include "controls/Plot.h"
#include "platform/LBitmapButton.h"
#include "platform/LSlider.h"
#include "protocol/LUnitControl.h"

namespace {

using namespace PlotPointer;

// The image offsets this test checks: band 3 of input B starts at InputB + Band3 = 102 + 30 = 132
// and is compared over 6 bytes, and output 1's high cut starts at Output1 + OutputCut = 642 and is
// compared over CutSize bytes.
constexpr std::size_t InputB = 40 + 62;
constexpr std::size_t Output1 = 632;
constexpr std::size_t Band3 = 18 + 6 * 2;
constexpr std::size_t OutputCut = 10;
constexpr std::size_t CutSize = 8;

class PlotDragOnSimulator : public EditorAgainstSimulator {
protected:
    // The bytes of the processor's image and of the editor's model at the offset.
    bool ImagesAgree(std::size_t offset, std::size_t size) const
    {
        // The processor's image is taken once, so the comparison reads a single snapshot; offset +
        // size must lie inside both images, because std::equal does no bounds check.
        const zpt550sim::UnitImage device_ = device.Image();
        const UnitImageBytes& editor = main->UnitControl().GetImage();
        return std::equal(device_.begin() + static_cast<std::ptrdiff_t>(offset),
                          device_.begin() + static_cast<std::ptrdiff_t>(offset + size),
                          editor.begin() + static_cast<std::ptrdiff_t>(offset));
    }
};

TEST_F(PlotDragOnSimulator, BandDragAndCutEditReachTheProcessor)
{
    ConnectAndReadOut();
    main->show();
    main->FindComponentAs<LBitmapButton>("rzbMenuInB")->Click();
    LMyFFTDrawPhase& plot = *main->FindComponentAs<LMyFFTDrawPhase>("fftDrawInB");
    // Marker index 2 belongs to the third band; it is pressed, moved and released at the same x,
    // so only its height changes.
    const QPoint marker = MarkerOf(plot, 2);
    Press(plot, marker);
    const QPoint top(marker.x(), plot.PlotAreaOrigin().y());
    Move(plot, top);
    Release(plot, top);
    // WaitFor polls because the change reaches the processor asynchronously over the link; 240 is
    // the byte the test expects for +12.0 dB.
    EXPECT_TRUE(WaitFor([&] {
        const zpt550sim::UnitImage image = device.Image();
        return image[InputB + Band3] == 240 && ImagesAgree(InputB + Band3, 6);
    })) << "band 3 of input B at +12.0 dB in the processor";

    main->FindComponentAs<LBitmapButton>("rzbMenuOut1")->Click();
    // The bypass button is clicked before the frequency slider is moved.
    main->FindComponentAs<LBitmapButton>("rzbHighCutBypassOut1")->Click();
    main->FindComponentAs<LSlider>("isHighCutFreqOut1")->SetPosition(170);
    // Shifting w1 right by 16 reads the slider position back from the editor's cut filter 8, so
    // 170 must come back unchanged.
    EXPECT_EQ(main->UnitControl().GetCutFilters(8).w1 >> 16, 170u);
    EXPECT_TRUE(WaitFor([&] { return ImagesAgree(Output1 + OutputCut, CutSize); }))
        << "output 1's high cut at 1 kHz in the processor";
}

} // namespace
