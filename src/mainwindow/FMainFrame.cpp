// The frame of the main window: the page buttons, the page boxes with their response plots,
// and the preset box. The pages' own controls come with the channel editors.

#include "mainwindow/TfmMain.h"

#include "controls/LMyFFTDrawPhase.h"
#include "mainwindow/MainWindowLayout.h"
#include "pages/PlaceControl.h"
#include "pages/SharedChannelPage.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LXYPlot.h"
#include "protocol/ChannelIndex.h"

#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Layout = MainWindowLayout;

namespace {

// Pairs the object name, under which the button is registered and later found, with the caption
// drawn on it; both are string literals, so the table can stay constexpr.
struct PageButton {
    const char* name;
    const char* caption;
};

// In page order: the page number is the button's Tag.
constexpr PageButton PageButtons[] = {
    {"rzbMenuInA", "In1"},   {"rzbMenuInB", "In2"},     {"rzbMenuInC", "In3"},   {"rzbMenuInD", "In4"},
    {"rzbMenuInE", "In5"},   {"rzbMenuInF", "In6"},     {"rzbMenuInG", "In7"},   {"rzbMenuInH", "In8"},
    {"rzbMenuOut1", "Out1"}, {"rzbMenuOut2", "Out2"},   {"rzbMenuOut3", "Out3"}, {"rzbMenuOut4", "Out4"},
    {"rzbMenuOut5", "Out5"}, {"rzbMenuOut6", "Out6"},   {"rzbMenuOut7", "Out7"}, {"rzbMenuOut8", "Out8"},
    {"rzbMenuComp", "Comp"}, {"rzbMenuDelay", "Delay"}, {"rzbMenuEff", "Aux"},   {"rzbMenuMatrix", "Matrix"},
    {"rzbMenuGate", "Gate"}, {"rzbMenuGain", "Gain"},
};

// The response box and parameter box of every page but the channel pages, which share one
// parameter box per side.

LGroupBox* AddBox(QWidget& parent, const QString& name, const QRect& geometry)
{
    // Every box starts hidden, so only the page a page button selects is visible; the Gain
    // response box is the one BuildPages shows at once.
    LGroupBox* box = PlaceControl<LGroupBox>(parent, name, geometry);
    box->hide();
    return box;
}

// The grid's frequency range 12.7 Hz to 24.5 kHz over +-18 dB, set once.
void SetUpResponsePlot(LMyFFTDrawPhase& plot, int channel)
{
    // The Tag is the plot's index in plotControls: 0 to 15 for the channel plots, 16 and 17 for
    // gain in and out, 18 for the effect bus.
    SetTag(&plot, channel);
    // With auto-scaling off, the fixed limits below hold whatever curve data is drawn.
    plot.SetXAutoScale(false);
    plot.SetYAutoScale(false);
    plot.SetXMin(966);
    plot.SetXMax(3840);
    plot.SetYMin(-18);
    plot.SetYMax(18);
    plot.SetSampleRate(TSampleRate::n96000);
    plot.SetAxisLabelFont({PlotLabelFont(), clSilver});
}

} // namespace

void TfmMain::BuildFrame()
{
    // The menu must exist first, because the layout below installs MainMenu as its menu bar.
    BuildMainMenu();
    // The client keeps its controls where the layout puts them; a window smaller than that
    // scrolls over it instead of squeezing it (FormResize turns the scroll bars on and off).
    clientArea = new QScrollArea(this);
    clientArea->setObjectName("scrClient");
    clientArea->setFrameShape(QFrame::NoFrame);
    clientArea->setWidgetResizable(true);
    // widgetResizable stretches the client to the viewport but never below ClientSize, so a
    // smaller window gets scroll bars instead.
    auto* client = new QWidget;
    client->setMinimumSize(Layout::ClientSize);
    clientArea->setWidget(client);
    // The layout sits on the main window itself, with zero margins and spacing, so the scroll area
    // fills everything under the menu bar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(clientArea);

    auto* rzgFunction = PlaceControl<LGroupBox>(*client, "rzgFunction", Layout::Function);
    for (int page = 0; page < static_cast<int>(std::size(PageButtons)); ++page) {
        // Buttons run left to right at a fixed step: page 3, for example, starts at PageButtonLeft
        // + 3 * PageButtonStep.
        const QRect place(Layout::PageButtonLeft + page * Layout::PageButtonStep, Layout::PageButtonTop,
                          Layout::PageButtonWidth, Layout::PageButtonHeight);
        auto* button = PlaceControl<LBitmapButton>(*rzgFunction, PageButtons[page].name, place);
        button->SetFamily(ButtonFamily::Page);
        button->SetCaption(PageButtons[page].caption);
        button->SetFontColor(page == GainPage ? clLime : clWhite);
        SetTag(button, page);
    }
    // Unlike the page buttons, the link button is kept in a member; ResyncAfterLink uses it to
    // take the focus back after a link change.
    rzbMenuLink = PlaceControl<LBitmapButton>(*rzgFunction, "rzbMenuLink", Layout::LinkButton);
    rzbMenuLink->SetGroupIndex(1);
    rzbMenuLink->SetAllowAllUp(true);
    rzbMenuLink->OnClick = [this](QObject*) { rzbMenuLinkClick(); };

    // The preset box is built last and raised, so it stays above the page boxes built before it.
    BuildPages(*PlaceControl<LGroupBox>(*client, "rzgMain", Layout::Main));
    BuildChannelPages();
    delayPage.Build();
    BuildPresetBox(*client);
}

void TfmMain::BuildPages(QWidget& container)
{
    // Each channel gets a response box and a plot; the channel number indexes plotControls
    // directly.
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel) {
        const QString suffix = ChannelSuffix(channel);
        LGroupBox* box = AddBox(container, "rzgFft" + suffix, Layout::ResponseBox);
        plotControls[static_cast<std::size_t>(channel)] =
            PlaceControl<LMyFFTDrawPhase>(*box, "fftDraw" + suffix, Layout::ChannelPlot);
    }
    // Block pages get a response box but no plot here.
    for (const char* suffix : BlockPageSuffixes)
        AddBox(container, QStringLiteral("rzgFft") + QLatin1String(suffix), Layout::ResponseBox);
    // Inputs share the InA parameter box and outputs the Out1 box; each other page has its own.
    for (const char* suffix : {"InA", "Out1", "Comp", "Delay", "Eff", "Matrix", "Gate", "Gain"})
        AddBox(container, QStringLiteral("rzgParam") + QLatin1String(suffix), Layout::ParameterBox);

    // The Gain box is found by name, so the block-page loop above must already have created it.
    auto& gainBox = *FindComponentAs<QWidget>("rzgFftGain");
    gainBox.show();
    // Indices 16 to 18 follow the channel plots; the set-up loop below dereferences every entry,
    // so each slot of plotControls must be filled by this point.
    plotControls[16] = PlaceControl<LMyFFTDrawPhase>(gainBox, "fftDrawGainIn", Layout::GainInPlot);
    plotControls[17] = PlaceControl<LMyFFTDrawPhase>(gainBox, "fftDrawGainOut", Layout::GainOutPlot);
    plotControls[18] = PlaceControl<LMyFFTDrawPhase>(*FindComponentAs<QWidget>("rzgFftEff"), "fftDrawEff", Layout::ChannelPlot);
    for (std::size_t i = 0; i < plotControls.size(); ++i)
        SetUpResponsePlot(*plotControls[i], static_cast<int>(i));
    gainPage.Build();
    blockDiagram.Build();

    // The compressor and gate transfer plots are placed in their pages' response boxes, where code
    // can find them again as "ipComp" and "ipGate".
    PlaceControl<LXYPlot>(*FindComponentAs<QWidget>("rzgFftComp"), "ipComp", Layout::TransferPlot);
    PlaceControl<LXYPlot>(*FindComponentAs<QWidget>("rzgFftGate"), "ipGate", Layout::TransferPlot);
    matrixPage.Build();
}

void TfmMain::BuildPresetBox(QWidget& client)
{
    auto& rzgPreset = *PlaceControl<LGroupBox>(client, "rzgPreset", Layout::Preset);
    rzgPreset.raise();
    PlaceControl<LLabel>(rzgPreset, "lPstNum", Layout::PresetNumberCaption);
    // The caption labels keep their default colour; only the labels that show the preset number
    // and name are lime.
    PlaceControl<LLabel>(rzgPreset, "lbPstNum", Layout::PresetNumber)->SetFontColor(clLime);
    PlaceControl<LLabel>(rzgPreset, "lPstName", Layout::PresetNameCaption);
    PlaceControl<LLabel>(rzgPreset, "lbPstName", Layout::PresetName)->SetFontColor(clLime);
    PlaceControl<LBitmapButton>(rzgPreset, "bStore", Layout::StoreButton)->OnClick = [this](QObject*) { bStoreClick(); };
    PlaceControl<LBitmapButton>(rzgPreset, "bRecall", Layout::RecallButton)->OnClick = [this](QObject*) { bRecallClick(); };
    PlaceControl<LLabel>(rzgPreset, "lbShowIdNumber", Layout::DeviceIdLabel);
}
