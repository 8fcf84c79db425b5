// The channel pages and the page switch: which response box, parameter box and band editor
// are on view, and for which channel the shared pages edit.

#include "mainwindow/TfmMain.h"

#include "controls/LMyFFTDrawPhase.h"
#include "pages/SharedChannelPage.h"
#include "mainwindow/ShownChannel.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "protocol/ChannelIndex.h"
#include "protocol/EditorConstants.h"
#include "protocol/LCommProc.h"
#include "protocol/LUnitControl.h"


namespace {

constexpr int PageCount = 22;
constexpr int EffectPage = ChannelIndex::EffectChannel;

bool IsChannelPage(int page)
{
    return page >= 0 && page < 2 * ChannelIndex::ChannelsPerSide;
}

QString PageButtonName(int page)
{
    if (IsChannelPage(page))
        return "rzbMenu" + ChannelSuffix(page);
    return QStringLiteral("rzbMenu") + QLatin1String(BlockPageSuffixes[page - 2 * ChannelIndex::ChannelsPerSide]);
}

// The response box of a page; a channel page names the box of the channel it shows.
QString ResponseBoxName(int page, int shownChannel)
{
    if (IsChannelPage(page))
        return "rzgFft" + ChannelSuffix(shownChannel);
    return QStringLiteral("rzgFft") + QLatin1String(BlockPageSuffixes[page - 2 * ChannelIndex::ChannelsPerSide]);
}

QString ParameterBoxName(int page)
{
    if (IsChannelPage(page))
        return "rzgParam" + SharedPageSuffix(page < ChannelIndex::FirstOutput ? ChannelSide::Input : ChannelSide::Output);
    return QStringLiteral("rzgParam") + QLatin1String(BlockPageSuffixes[page - 2 * ChannelIndex::ChannelsPerSide]);
}

} // namespace

void TfmMain::BuildChannelPages()
{
    BuildSharedChannelPage(*FindComponentAs<QWidget>("rzgParamInA"), ChannelSide::Input);
    BuildSharedChannelPage(*FindComponentAs<QWidget>("rzgParamOut1"), ChannelSide::Output);
    BuildEffectBusEqualiser(*FindComponentAs<QWidget>("rzgParamEff"));
    channelBoxes.Build();
    eqEdit.Bind();
    cutFilters.Bind();
    plotMouse.Bind();
    gainStrips.Build();
    gainStrips.Bind();
    inputLevels.Bind();
    WireEqResetButtons();
    BindViewChoices();
    compressorPage.Build();
    gatePage.Build();
    effectBus.Build();
    for (int page = 0; page < PageCount; ++page)
        FindComponentAs<LBitmapButton>(PageButtonName(page))->OnClick = [this](QObject* sender) { rzbMenuInAClick(sender); };
}

void TfmMain::rzbMenuInAClick(QObject* sender)
{
    auto* button = qobject_cast<LBitmapButton*>(sender);
    if (!button)
        return;
    const int page = GetTag(button);
    if (page == currentPage || page < 0 || page >= PageCount)
        return;
    if (serialLink)
        serialLink->SetExtraResends(1);

    // A channel page left behind names its own channel's box, even when it showed its leader's.
    auto* leftButton = FindComponentAs<LBitmapButton>(PageButtonName(currentPage));
    auto* leftResponse = FindComponentAs<QWidget>(ResponseBoxName(currentPage, currentPage));
    auto* leftParameters = FindComponentAs<QWidget>(ParameterBoxName(currentPage));
    if (!leftButton || !leftResponse || !leftParameters)
        return;
    leftButton->SetFontColor(clWhite);

    if (!PrepareChannelPage(page))
        return;
    auto* response = FindComponentAs<QWidget>(ResponseBoxName(page, IsChannelPage(page) ? currentChannel : page));
    auto* parameters = FindComponentAs<QWidget>(ParameterBoxName(page));
    if (!response || !parameters)
        return;
    button->SetFontColor(clLime);
    currentPage = page;
    RefreshOverlaysOnView();
    ShowChannelParams(page);

    leftResponse->hide();
    parameters->show();
    parameters->raise();
    // Covered is not enough: the meters of a box left behind change on every level poll, and
    // each change would repaint the page over them.
    if (leftParameters != parameters)
        leftParameters->hide();
    response->show();
    response->raise();
}

// Brings up the band editor and the total curve of the channel a channel page shows, and
// captions its labels; sets the edited channel for the effect bus. False when the page cannot
// be shown.
bool TfmMain::PrepareChannelPage(int page)
{
    if (page == EffectPage) {
        currentChannel = ChannelIndex::EffectChannel;
        return true;
    }
    if (!IsChannelPage(page))
        return true;
    const std::optional<int> shown = ShownChannelOfPage(*unitControl, page);
    if (!shown)
        return false;
    const bool input = page < ChannelIndex::FirstOutput;
    const QString shownSuffix = ChannelSuffix(*shown);
    const QString pageSuffix = SharedPageSuffix(input ? ChannelSide::Input : ChannelSide::Output);
    auto* panel = FindComponentAs<QWidget>("rzpPeq" + shownSuffix);
    auto* channelLabel = FindComponentAs<LLabel>("lbFftChannel" + shownSuffix);
    auto* nameLabel = FindComponentAs<LLabel>("lbGainName" + pageSuffix);
    if (!panel || !channelLabel || !nameLabel)
        return false;
    currentChannel = *shown;
    ShowBandEditorPanel(*panel);
    Plot& plot = PlotOf(*shown);
    plot.HideCurve(Plot::TotalSection);
    plot.ShowCurve(Plot::TotalSection, EditorConstants::CurveColors[static_cast<std::size_t>(page)]);
    plotControls[static_cast<std::size_t>(*shown)]->UpdateCurvePage();
    const QString caption = input ? QStringLiteral("In%1").arg(page + 1) : QStringLiteral("Out%1").arg(page - 7);
    channelLabel->SetCaption(caption);
    nameLabel->SetCaption(caption);
    return true;
}

void TfmMain::DrawDelayLine(int channel)
{
    if (IsChannelPage(channel))
        delayPage.DrawDelayLine(channel);
}
