// Linking and copying channels as a person does it, against the simulated processor: the real
// link and copy windows opened from the menu, shown modally with a running event loop.

#include "e2e/EditorAgainstSimulator.h"

#include "dialogs/FCopy.h"
#include "dialogs/FLinkSel.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "protocol/LUnitControl.h"
#include "support/Artifacts.h"
#include "support/ModalWindows.h"
#include "support/WindowInput.h"

#include <QAction>

#include <functional>

namespace {

namespace layout = zpt550sim::layout;

// Adds window helpers to the shared fixture; device (the simulated processor) and main come from
// EditorAgainstSimulator.
class LinkWindows : public EditorAgainstSimulator {
protected:
    // Chooses the menu item and acts as the user while the window it opens runs modally.
    void UseWindow(const char* item, EditorForm& window, const std::function<void()>& user)
    {
        // ActInModalWindow triggers the menu action, which shows the window modally and blocks;
        // the user steps run on a timer inside that modal run, and the close lambda runs only if
        // the window is still up afterwards, so a failing step cannot hang the test. False means
        // the steps were never taken, for instance when the action opened nothing.
        EXPECT_TRUE(ActInModalWindow(
            window, [&] { main->FindComponentAs<QAction>(item)->trigger(); }, user, [&] { window.close(); }))
            << item << " opened no window";
    }

    template <typename T>
    static T& In(const LForm& window, const char* name)
    {
        // Looks the control up in the given window, not in main.
        return *window.FindComponentAs<T>(name);
    }

    bool ReadBack() const
    {
        const zpt550sim::UnitImage image = device.Image();
        // True only once the editor has no acknowledgement pending, is online, and its image
        // matches the simulator's byte for byte over the simulator image's length.
        return main->GetAckState() == AckState::AckIdle && main->IsOnline() &&
               std::equal(image.begin(), image.end(), main->UnitControl().GetImage().begin());
    }

    QString Caption(const char* pageButton) const
    {
        // Page buttons show links in their captions: "3=1" is input C following input 1, while an
        // unlinked button keeps its own name such as "In2".
        return main->FindComponentAs<LBitmapButton>(pageButton)->GetCaption();
    }
};

TEST_F(LinkWindows, LinkAndCopyThroughTheRealWindowsAreReadBack)
{
    ConnectAndReadOut();
    // Held for the whole test, so both windows block in their own event loop and wait for the
    // clicks.
    const ModalWindowsWait waiting;
    TfmLinkSel& linkWindow = *main->Dialogs().fmLinkSel;

    UseWindow("Link", linkWindow, [&] {
        EXPECT_TRUE(linkWindow.IsModal());
        // Selects inputs C and D into A's link and output 6 into output 5's, then bnSet applies
        // the selection.
        ClickOn(In<LBitmapButton>(linkWindow, "rzbCLinkInA"));
        ClickOn(In<LBitmapButton>(linkWindow, "rzbDLinkInA"));
        ClickOn(In<LBitmapButton>(linkWindow, "rzb6LinkOut5"));
        ClickOn(In<LBitmapButton>(linkWindow, "bnSet"));
    });
    ASSERT_TRUE(WaitFor([&] { return ReadBack(); })) << "the re-read after the link change";
    const zpt550sim::UnitImage image = device.Image();
    // Words are little-endian: the low byte at at, the high byte at at + 1.
    const auto word = [&](std::size_t at) { return image[at] | image[at + 1] << 8; };
    // Input A's mask 0b1101 holds bits 0, 2 and 3 (A, C and D), while C's own record holds 0, so
    // the group sits on its first member only.
    EXPECT_EQ(word(layout::Input(0) + layout::in::Link), 0b1101);
    EXPECT_EQ(word(layout::Input(2) + layout::in::Link), 0);
    EXPECT_EQ(word(layout::Output(4) + layout::out::Link), 0b110000);
    // Bytes 8 to 59 of input A's record reappear at the same offsets in D's, so linking copied A's
    // settings into D.
    EXPECT_TRUE(std::equal(image.begin() + static_cast<std::ptrdiff_t>(layout::Input(0) + 8),
                           image.begin() + static_cast<std::ptrdiff_t>(layout::Input(0) + 60),
                           image.begin() + static_cast<std::ptrdiff_t>(layout::Input(3) + 8)))
        << "the processor copied A into D";
    EXPECT_EQ(Caption("rzbMenuInC"), "3=1");
    EXPECT_EQ(Caption("rzbMenuInD"), "4=1");
    EXPECT_EQ(Caption("rzbMenuOut6"), "6=5");
    EXPECT_EQ(Caption("rzbMenuInB"), "In2");
    EXPECT_EQ(main->GetCurrentPage(), TfmMain::GainPage);
    EXPECT_TRUE(main->FindComponentAs<QWidget>("vrbShowCGain")->isHidden());
    EXPECT_TRUE(main->grab().save(ArtifactPath("page_row_link_captions.png")));

    TfmCopy& copyWindow = *main->Dialogs().fmCopy;
    UseWindow("Copy", copyWindow, [&] {
        // Indices 2 and 4 are outputs 3 and 5; the copy request carries 10 and 12, the index plus
        // 8.
        In<LComboBox>(copyWindow, "cbOutSource").SetItemIndex(2);
        In<LComboBox>(copyWindow, "cbOutDestination").SetItemIndex(4);
        ClickOn(In<LBitmapButton>(copyWindow, "bnOutChCopy"));
        // Waits for the copy request to appear among the requests before checking the window,
        // which stays open after the copy.
        EXPECT_TRUE(WaitFor([&] {
            const std::vector<Request> requests = Requests();
            return std::find(requests.begin(), requests.end(), Request{CommandCode::CM_MCS_COPY_CHANNEL, {10, 12}}) !=
                   requests.end();
        }));
        EXPECT_TRUE(copyWindow.isVisible()) << "the window stays for the next copy";
        EXPECT_TRUE(copyWindow.grab().save(ArtifactPath("copy_dialog.png")));
        ClickOn(In<LBitmapButton>(copyWindow, "bnExit"));
    });
    ASSERT_TRUE(WaitFor([&] { return ReadBack(); })) << "the re-read after the copy";
    // Output 6 is linked to output 5, so copying into 5 also fills 6; both records, from Cut up to
    // Link, must match output 3's bytes in the image taken before the copy.
    for (int output : {4, 5}) {
        const std::size_t record = layout::Output(static_cast<std::size_t>(output));
        EXPECT_TRUE(std::equal(image.begin() + static_cast<std::ptrdiff_t>(layout::Output(2) + layout::out::Cut),
                               image.begin() + static_cast<std::ptrdiff_t>(layout::Output(2) + layout::out::Link),
                               device.Image().begin() + static_cast<std::ptrdiff_t>(record + layout::out::Cut)))
            << "output " << output + 1 << " took output 3's settings";
    }
    EXPECT_EQ(Caption("rzbMenuOut6"), "6=5") << "the links stay";
    EXPECT_TRUE(main->IsOnline());
}

} // namespace
