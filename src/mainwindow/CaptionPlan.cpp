/*
 * Builds, once, the list of caption steps for the main window. Each step names a control by object
 * name, a rule, and up to two string keys. PlanBuilder appends steps in call order, and its
 * helpers cover recurring pairs such as phase, mic/line and on/off. BuildPlan runs the section
 * functions in a fixed order, so the list runs menus, channel strips, gain and delay pages,
 * response boxes, input page, gate, effect, output page and compressor. Names of repeated channels
 * are built from a prefix plus a channel letter or number.
 */
#include "mainwindow/CaptionPlan.h"

namespace {

using Rule = CaptionStep::Rule;

// Suffixes of the eight input and eight output channels; Named("rzbMuteBackupIn", "C") gives
// "rzbMuteBackupInC".
constexpr const char* InputLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
constexpr const char* OutputNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8"};

// Each method appends steps and returns the builder, so calls chain; steps keeps them in the order
// they were added.
class PlanBuilder {
public:
    PlanBuilder& Key(const QString& control, const char* key)
    {
        steps.push_back({control, Rule::Key, key});
        return *this;
    }
    PlanBuilder& Keys(std::initializer_list<std::pair<const char*, const char*>> controlsAndKeys)
    {
        for (const auto& [control, key] : controlsAndKeys)
            Key(QString::fromLatin1(control), key);
        return *this;
    }
    // For rules that carry two keys or none; the BandTypes and heading steps pass no keys and
    // leave both null.
    PlanBuilder& Add(const QString& control, Rule rule, const char* key = nullptr, const char* otherKey = nullptr)
    {
        steps.push_back({control, rule, key, otherKey});
        return *this;
    }
    // Phase, MicOrLine and OnOff each add one WhileDown step with its own pair of keys.
    PlanBuilder& Phase(const QString& control) { return Add(control, Rule::WhileDown, "SID_PHASE_ON", "SID_PHASE_OFF"); }
    PlanBuilder& MicOrLine(const QString& control)
    {
        return Add(control, Rule::WhileDown, "SID_POTENT_MIC", "SID_POTENT_LINE");
    }
    PlanBuilder& OnOff(const QString& control) { return Add(control, Rule::WhileDown, "SID_ON", "SID_OFF"); }
    // The magnitude/phase choice above a response plot.
    PlanBuilder& ViewChoice(const QString& suffix)
    {
        // The suffix "InA" adds rbShowGainInA and rbShowPhaseInA.
        return Key("rbShowGain" + suffix, "SID_SHOW_GAIN").Key("rbShowPhase" + suffix, "SID_SHOW_PHASE");
    }

    std::vector<CaptionStep> steps;
};

QString Named(const char* prefix, const char* suffix)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(suffix);
}

void AddMenus(PlanBuilder& plan)
{
    plan.Keys({{"File", "SID_FILE"},
               {"Open", "SID_OPEN"},
               {"Save", "SID_SAVE"},
               {"Upload", "SID_UPLOAD"},
               {"Download", "SID_DOWNLOAD"},
               {"FactoryDefault", "SID_RETRUN_FACTORY"},
               {"Exit", "SID_FILE_EXIT"},
               {"BlockDiagram", "SID_BLOCK"}});
    // Connected and rzbMenuLink each get a WhileOnline step, listing the disconnect or online key
    // first and the other key second.
    plan.Add("Connected", Rule::WhileOnline, "SID_DISCONNECT", "SID_CONNECT");
    plan.Keys({{"Connect", "SID_CONNECT"},
               {"ConnectHelp", "SID_CONNECT_HELP"},
               {"Lock", "SID_LOCK"},
               {"LockSetup", "SID_LOCK_SETUP"},
               {"WorkingStatus", "SID_WORK_STATUS"},
               {"Memorize", "SID_MEMORIZE"},
               {"Forget", "SID_FORGET"},
               {"U01", "SID_U01"},
               {"SettingID", "SID_SET_ID"},
               {"NetworkSetup", "SID_SET_NETWORK"},
               {"TestTone", "SID_TEST_TONE"},
               {"Link", "SID_LINK"},
               {"Copy", "SID_COPY"},
               {"ChNameList", "SID_CH_NAME_LIST"},
               {"SubCtrl", "SID_SUB_CTRL"},
               {"GroupCtrl", "SID_GROUP_CTRL"},
               {"LanguageSel", "SID_LANGUAGE"},
               {"ChineseSimplified", "SID_CHINESE_SIMPLIFIED"},
               {"ChineseTraditional", "SID_CHINESE_TRODITIONAL"},
               {"English", "SID_ENGLISH"},
               {"Help", "SID_HELP"},
               {"Rs232Code", "SID_RS232_CODE"},
               {"About", "SID_ABOUT"}});
    plan.Add("rzbMenuLink", Rule::WhileOnline, "SID_ONLINE", "SID_OFFLINE");
    plan.Keys({{"lPstNum", "SID_PST_NUM"}, {"lPstName", "SID_PST_NAME"}, {"bStore", "SID_BT_STORE"}, {"bRecall", "SID_BT_RECALL"}});
}

void AddChannelStrips(PlanBuilder& plan)
{
    for (const char* x : InputLetters) {
        // Each input strip adds five steps and each output strip three, 64 in all; the BandTypes
        // steps carry no keys.
        plan.Key(Named("rzbMuteBackupIn", x), "SID_MUTE")
            .Phase(Named("rzbPhaseBackupIn", x))
            .MicOrLine(Named("rzbLineBackupIn", x))
            .Key(Named("rzbPhantomBackupIn", x), "SID_PHANTOM")
            .Add(Named("peqPeqIn", x), Rule::BandTypes);
    }
    for (const char* n : OutputNumbers) {
        plan.Key(Named("rzbMuteBackupOut", n), "SID_MUTE")
            .Phase(Named("rzbPhaseBackupOut", n))
            .Add(Named("peqPeqOut", n), Rule::BandTypes);
    }
}

void AddGainAndDelayPages(PlanBuilder& plan)
{
    plan.Keys({{"lbGainInput", "SID_IN"},
               {"lbGainOutput", "SID_OUT"},
               {"lbGainSel", "SID_CH_SELECT"},
               {"rzbGainSelIn", "SID_IN"},
               {"rzbGainSelOut", "SID_OUT"},
               {"lbDelaySel", "SID_CH_SELECT"},
               {"rzbDelaySelIn", "SID_IN"},
               {"rzbDelaySelOut", "SID_OUT"},
               {"lbDelayInput", "SID_IN"},
               {"lbDelayOutput", "SID_OUT"},
               {"lbDelayUnit", "SID_DELAY_UNIT"},
               {"lbFftDelayIn", "SID_IN_DELAY"},
               {"lbFftDelayOut", "SID_OUT_DELAY"},
               {"rzbUnit0", "SID_UNIT_MS"},
               {"rzbUnit1", "SID_UNIT_M"},
               {"rzbUnit2", "SID_UNIT_FT"},
               {"lbFftGainIn", "SID_IN"},
               {"lbFftGainOut", "SID_OUT"}});
}

void AddResponseBoxes(PlanBuilder& plan)
{
    // The suffix is side plus channel, for example "Out3". Each box adds six steps, four keys and
    // the two of ViewChoice, which makes 96 over the sixteen boxes.
    const auto addBox = [&plan](const char* side, const char* channel) {
        const QString suffix = QString::fromLatin1(side) + QString::fromLatin1(channel);
        plan.Key("lbFftParam" + suffix, "SID_PARAM_KEY")
            .Key("vrbEqShowAll" + suffix, "SID_SHOW_ALL_EQ")
            .Key("vrbEqReset" + suffix, "SID_RESET_EQ")
            .Key("vrbEqBypass" + suffix, "SID_BYPASS_EQ")
            .ViewChoice(suffix);
    };
    for (const char* x : InputLetters)
        addBox("In", x);
    for (const char* n : OutputNumbers)
        addBox("Out", n);
}

// The EQ and cut-filter captions of the shared channel page with the given suffix.
void AddEqAndCutCaptions(PlanBuilder& plan, const QString& suffix)
{
    // Eleven keys per page; both slope labels share SID_HLP_SLOP, and both bypass buttons share
    // SID_HLP_BYPASS.
    plan.Key("lbEqParam" + suffix, "SID_EQ_PARAM")
        .Key("lbEqFreq" + suffix, "SID_EQ_FREQ")
        .Key("lbEqBw" + suffix, "SID_EQ_BW")
        .Key("lbEqGain" + suffix, "SID_EQ_GAIN")
        .Key("lbEq" + suffix, "SID_EQ_PARAM_TITLE")
        .Key("lbLowCutFreq" + suffix, "SID_HPF")
        .Key("lbLowCutSlop" + suffix, "SID_HLP_SLOP")
        .Key("rzbLowCutBypass" + suffix, "SID_HLP_BYPASS")
        .Key("lbHighCutFreq" + suffix, "SID_LPF")
        .Key("lbHighCutSlop" + suffix, "SID_HLP_SLOP")
        .Key("rzbHighCutBypass" + suffix, "SID_HLP_BYPASS");
}

void AddSharedInputPage(PlanBuilder& plan)
{
    // Captions only the controls with the InA suffix.
    plan.Key("lbGainInA", "SID_GAIN")
        .Key("rzbMuteInA", "SID_MUTE")
        .Phase("rzbPhaseInA")
        .MicOrLine("rzbLineInA")
        .Key("rzbPhantomInA", "SID_PHANTOM");
    AddEqAndCutCaptions(plan, "InA");
    plan.Key("lbFbtInA", "SID_MIC_FBQ");
    constexpr const char* FbtKeys[] = {"SID_MIC_FBT0", "SID_MIC_FBT1", "SID_MIC_FBT2", "SID_MIC_FBT3", "SID_MIC_FBT4"};
    // Five levels, rzbFbtLevel0InA to rzbFbtLevel4InA, each paired with the key of the same index;
    // the loop bound matches the size of FbtKeys.
    for (int level = 0; level < 5; ++level)
        plan.Key(QStringLiteral("rzbFbtLevel%1InA").arg(level), FbtKeys[level]);
}

void AddGatePage(PlanBuilder& plan)
{
    // The gate heading is a rule step without keys, added before the three labels of each of the
    // eight inputs.
    plan.Add("lbGateName", Rule::GateHeading);
    for (const char* x : InputLetters) {
        plan.Key(Named("lbGateThresholdIn", x), "SID_COMP_THRESHOLD")
            .Key(Named("lbGateAttackIn", x), "SID_COMP_ATTACK")
            .Key(Named("lbGateReleaseIn", x), "SID_COMP_RELEASE");
    }
}

void AddEffectPage(PlanBuilder& plan)
{
    plan.Key("lbGainEff", "SID_GAIN")
        .Key("rzbMuteEff", "SID_MUTE")
        .Key("lbMatrixEff", "SID_CH_SELECT")
        .Key("lbCompEff", "SID_EFF_COMP")
        .Key("rzbCompSetEff", "SID_SETUP")
        .Key("rzbEffectSetEff", "SID_SETUP")
        .Key("lbEffectEff", "SID_EFFECT")
        .OnOff("rzbOnOffEff")
        .Key("rzbAutoMixSetEff", "SID_SETUP")
        .Key("lbAutoMixEff", "SID_EFF_MIX")
        .OnOff("rzbAutoMixOnOffEff")
        .Key("rzbCameraSetEff", "SID_SETUP")
        .Key("lbCameraEff", "SID_EFF_CAMERA")
        .OnOff("rzbCameraOnOffEff")
        .Key("lbAecEff", "SID_AEC_AEC")
        .Key("rzbAecSetEff", "SID_SETUP")
        .OnOff("rzbAecOnOffEff");
    // The effect page lists its EQ captions here instead of going through AddEqAndCutCaptions. It
    // uses SID_EFF_EQ_TITLE as the title and has no cut-filter labels.
    plan.Key("lbEqParamEff", "SID_EQ_PARAM")
        .Key("lbEqFreqEff", "SID_EQ_FREQ")
        .Key("lbEqBwEff", "SID_EQ_BW")
        .Key("lbEqGainEff", "SID_EQ_GAIN")
        .Key("lbEqEff", "SID_EFF_EQ_TITLE")
        .Add("peqPeqEff", Rule::BandTypes)
        .Key("lbFftParamEff", "SID_PARAM_KEY")
        .Key("vrbEqShowAllEff", "SID_SHOW_ALL_EQ")
        .Key("vrbEqResetEff", "SID_RESET_EQ")
        .Key("vrbEqBypassEff", "SID_BYPASS_EQ")
        .ViewChoice("Eff");
}

void AddSharedOutputPage(PlanBuilder& plan)
{
    // Uses the Out1 names with the same EQ and cut captions as the input page, but without
    // mic/line, phantom or feedback controls.
    plan.Key("lbGainOut1", "SID_GAIN").Key("rzbMuteOut1", "SID_MUTE").Phase("rzbPhaseOut1");
    AddEqAndCutCaptions(plan, "Out1");
}

void AddCompressorPage(PlanBuilder& plan)
{
    for (const char* n : OutputNumbers) {
        plan.Key(Named("lbCompRatioOut", n), "SID_COMP_RATIO")
            .Key(Named("lbCompThresholdOut", n), "SID_COMP_THRESHOLD")
            .Key(Named("lbCompAttackOut", n), "SID_COMP_ATTACK")
            .Key(Named("lbCompReleaseOut", n), "SID_COMP_RELEASE");
    }
    // Here the heading step comes after the four labels of each of the eight outputs, the reverse
    // of the gate page's order.
    plan.Add("lbCompName", Rule::CompHeading);
}

std::vector<CaptionStep> BuildPlan()
{
    PlanBuilder plan;
    AddMenus(plan);
    AddChannelStrips(plan);
    AddGainAndDelayPages(plan);
    AddResponseBoxes(plan);
    AddSharedInputPage(plan);
    AddGatePage(plan);
    AddEffectPage(plan);
    AddSharedOutputPage(plan);
    AddCompressorPage(plan);
    // The steps are moved out, since the builder is not used again.
    return std::move(plan.steps);
}

} // namespace

const std::vector<CaptionStep>& MainWindowCaptionPlan()
{
    // A function-local static: it is built on the first call, C++ makes that initialisation
    // thread-safe, and every later call returns the same vector.
    static const std::vector<CaptionStep> plan = BuildPlan();
    return plan;
}
