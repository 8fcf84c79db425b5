/*
 * Builds, once each, the lists of height and width rules the main window applies when its size
 * changes. The frame's own controls come first, named one by one or in families built from the
 * block-page and channel suffixes. The rules each page adds for its own controls follow. Every
 * base value given here is that control's design position or size from MainWindowLayout: 629 and
 * 1112 for rzgMain, 284 for the response boxes, and so on.
 */
#include "mainwindow/ResizeRules.h"

#include "pages/SharedChannelPage.h"
#include "pages/ChannelBoxPage.h"
#include "pages/DelayPage.h"
#include "pages/GainPage.h"
#include "pages/DynamicsPage.h"
#include "pages/MatrixPage.h"
#include "protocol/ChannelIndex.h"

namespace {

using Property = ResizeRule::Property;

// The channel suffixes of the 16 channel pages.
std::vector<QString> ChannelSuffixes()
{
    std::vector<QString> suffixes;
    // Both sides' channels in index order, 2 x ChannelsPerSide suffixes.
    for (int channel = 0; channel < 2 * ChannelIndex::ChannelsPerSide; ++channel)
        suffixes.push_back(ChannelSuffix(channel));
    return suffixes;
}

std::vector<QString> ResponseBoxes()
{
    std::vector<QString> names;
    // Block pages first, then every channel, so each channel page's response box gets a rule.
    for (const char* suffix : BlockPageSuffixes)
        names.push_back(QStringLiteral("rzgFft") + QLatin1String(suffix));
    for (const QString& suffix : ChannelSuffixes())
        names.push_back("rzgFft" + suffix);
    return names;
}

std::vector<QString> ParameterBoxes()
{
    std::vector<QString> names;
    for (const char* suffix : BlockPageSuffixes)
        names.push_back(QStringLiteral("rzgParam") + QLatin1String(suffix));
    // Unlike the response boxes, the channel pages add just these two parameter boxes, not one per
    // channel.
    names.push_back(QStringLiteral("rzgParamInA"));
    names.push_back(QStringLiteral("rzgParamOut1"));
    return names;
}

// The response plots of the effect bus and the channels.
std::vector<QString> ChannelPlots()
{
    std::vector<QString> names{QStringLiteral("fftDrawEff")};
    for (const QString& suffix : ChannelSuffixes())
        names.push_back("fftDraw" + suffix);
    return names;
}

// Gives every name the same property, base and fraction; the fraction defaults to 1/1.
void AddFamily(std::vector<ResizeRule>& rules, const std::vector<QString>& names, Property property, int base,
               int numerator = 1, int denominator = 1)
{
    for (const QString& name : names)
        rules.push_back({name, property, base, numerator, denominator});
}

} // namespace

// Built once: the window resizes many times a second while its edge is dragged.
const std::vector<ResizeRule>& HeightRules()
{
    static const std::vector<ResizeRule> built = [] {
        std::vector<ResizeRule> rules{{QStringLiteral("rzgMain"), Property::Height, 629}};
        AddFamily(rules, ResponseBoxes(), Property::Height, 284);
        AddFamily(rules, ParameterBoxes(), Property::Top, 292);
        // Its base is the parameter box's design height.
        rules.push_back({QStringLiteral("rzgParamEff"), Property::Height, 282});
        AddFamily(rules, ChannelPlots(), Property::Height, 255);
        AddFamily(rules, {QStringLiteral("fftDrawGainIn"), QStringLiteral("fftDrawGainOut")}, Property::Height, 255);
        AddFamily(rules, {QStringLiteral("ipComp"), QStringLiteral("ipGate")}, Property::Height, 230);
        rules.push_back({QStringLiteral("rzgPreset"), Property::Top, 624});
        // Page rules go after the frame's; the compressor and gate pages share DynamicsPage code
        // and differ only by the kind passed.
        DynamicsPage::AddHeightRules(CompressorPageKind(), rules);
        DynamicsPage::AddHeightRules(GatePageKind(), rules);
        DelayPage::AddHeightRules(rules);
        MatrixPage::AddHeightRules(rules);
        return rules;
    }();
    return built;
}

const std::vector<ResizeRule>& WidthRules()
{
    static const std::vector<ResizeRule> built = [] {
        std::vector<ResizeRule> rules{
            {QStringLiteral("rzbMenuLink"), Property::Left, 1052},
            {QStringLiteral("rzgFunction"), Property::Width, 1115},
            {QStringLiteral("rzgMain"), Property::Width, 1112},
        };
        AddFamily(rules, ResponseBoxes(), Property::Width, 1112);
        // The parameter boxes get no width rule and move by half of the extra width. With 1112 +
        // E, a box at 20 + E/2 that is 1072 wide keeps equal margins on both sides.
        AddFamily(rules, ParameterBoxes(), Property::Left, 20, 1, 2);
        // With 200 extra pixels split by the 1/2 fraction, GainIn widens to 630 and GainOut moves
        // from 550 to 650 and widens to 630, so the two plots keep their 4-pixel gap.
        AddFamily(rules, {QStringLiteral("fftDrawGainIn"), QStringLiteral("fftDrawGainOut")}, Property::Width, 530, 1,
                  2);
        rules.push_back({QStringLiteral("fftDrawGainOut"), Property::Left, 550, 1, 2});
        AddFamily(rules, ChannelPlots(), Property::Width, 1070);
        ChannelBoxPage::AddWidthRules(rules);
        GainPage::AddWidthRules(rules);
        DynamicsPage::AddWidthRules(CompressorPageKind(), rules);
        DynamicsPage::AddWidthRules(GatePageKind(), rules);
        DelayPage::AddWidthRules(rules);
        MatrixPage::AddWidthRules(rules);
        return rules;
    }();
    return built;
}
