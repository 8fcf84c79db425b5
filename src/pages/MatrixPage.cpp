/*
 * Builds the matrix page's diagram and crosspoint controls at run time, wires them to their
 * handlers, and lists how they resize. Build places the route paint box and the bus's mix lines,
 * then BuildStages fills each diagram row's panel found by name, then Build adds one crosspoint
 * column per output. A crosspoint click rewrites one output's mask in the unit model and repaints,
 * and each paint reads every output mask again and draws what DrawMatrixRoutes returns. The resize
 * rules find controls by the names Build and BuildStages give them, so a name changed in one place
 * must change in the other.
 */
#include "pages/MatrixPage.h"

#include "pages/ChannelNames.h"
#include "pages/HandCursor.h"
#include "pages/MatrixPageLayout.h"
#include "pages/PageControls.h"
#include "pages/PageHost.h"
#include "pages/PlaceControl.h"
#include "platform/Colors.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LPaintBox.h"
#include "platform/LShape.h"
#include "protocol/ChannelIndex.h"
#include "protocol/LUnitControl.h"

#include <QPainter>

#include <span>
#include <tuple>

namespace Layout = MatrixPageLayout;

namespace {

using ChannelIndex::ChannelsPerSide;
using ChannelIndex::EffectChannel;
using ChannelIndex::FirstOutput;
using Property = ResizeRule::Property;

// What a click on a stage label opens.
enum class Opens { ChannelPage, DelayPage, CompressorPage, GatePage, EffectPage };

// A stage of a diagram row: its name in the label's and block's names, its caption, and its
// place: Left = (t x step) / divisor + base with t = w / 3, the row's divisor 8 or 9.
struct Stage {
    const char* name;
    const char* caption;
    int step;
    // Also the block's Left at the design size: BuildStages places the block there before any
    // resize rule moves it.
    int base;
    Opens opens;
};

// Worked through the Stage formula: for w = 240, t = 80, so the Peq block moves to 80 x 5 / 8 +
// 248 = 298.
constexpr Stage InputStages[] = {
    {"Gain", "GAIN", 2, 77, Opens::ChannelPage},  {"Gate", "GATE", 3, 134, Opens::GatePage},
    {"HpLp", "HP/LP", 4, 191, Opens::ChannelPage}, {"Peq", "PEQ", 5, 248, Opens::ChannelPage},
    {"Phase", "FBQ", 6, 305, Opens::ChannelPage}, {"Delay", "SEL", 7, 362, Opens::DelayPage},
};
constexpr Stage OutputStages[] = {
    {"Xover", "XOVER", 0, 2, Opens::ChannelPage},        {"Peq", "PEQ", 1, 61, Opens::ChannelPage},
    {"Gain", "GAIN", 2, 121, Opens::ChannelPage},        {"Comp", "COMP", 3, 180, Opens::CompressorPage},
    {"Phase", "PHASE", 4, 240, Opens::ChannelPage},      {"Delay", "DELAY", 5, 298, Opens::DelayPage},
    {"Mute", "MUTE", 6, 359, Opens::ChannelPage},
};
// The bus's mute has no place of its own in the row; it takes the free slot after the name.
constexpr Stage EffectStages[] = {
    {"Mute", "MUTE", 2, 77, Opens::EffectPage}, {"Sel", "SEL", 3, 191, Opens::EffectPage},
    {"Efx", "EFX", 5, 248, Opens::EffectPage},  {"Peq", "PEQ", 6, 305, Opens::EffectPage},
    {"Comp", "COMP", 7, 362, Opens::EffectPage},
};

// A row of the diagram: its channel, its stages, and how its stages spread with the width.
struct Row {
    int channel;
    std::span<const Stage> stages;
    // Divides step in the Left rule: 8 for the input and bus rows, 9 for the output rows, as
    // DiagramRows sets.
    int stepDivisor;
    ResizeRule stageWidth;
};

// Rows in diagram order: every input, then the effect bus, then every output. BuildStages and
// AddWidthRules walk this same list, so a row added here gets both its controls and its rules.
std::vector<Row> DiagramRows()
{
    // The control name stays empty here; AddWidthRules copies the rule once per stage label and
    // block and fills the name in.
    const ResizeRule inputWidth{{}, Property::Width, Layout::StageWidth, 1, 21};
    const ResizeRule outputWidth{{}, Property::Width, Layout::StageWidth, 1, 8, 3};
    std::vector<Row> rows;
    for (int input = 0; input < ChannelsPerSide; ++input)
        rows.push_back({input, InputStages, 8, inputWidth});
    rows.push_back({EffectChannel, EffectStages, 8, inputWidth});
    for (int output = FirstOutput; output < FirstOutput + ChannelsPerSide; ++output)
        rows.push_back({output, OutputStages, 9, outputWidth});
    return rows;
}

QString SourceMark(int source)
{
    // Any source past the inputs, which is the effect bus, gets the mark Eff.
    return source < ChannelsPerSide ? ChannelMark(source) : QStringLiteral("Eff");
}

QString CrosspointName(int source, int output)
{
    // Build and RefreshCrosspoints both form the button's name here, so the two always agree on
    // it.
    return "rzb" + SourceMark(source) + "Matrix" + ChannelSuffix(output);
}

LShape* PlaceLine(QWidget& parent, const QString& name, const QRect& place)
{
    auto* line = PlaceControl<LShape>(parent, name, place);
    line->SetFigure(LShape::Figure::Rectangle);
    // The last route colour belongs to source 8, the effect bus, so the mix path matches the bus's
    // route lines.
    line->SetBrushColor(MatrixRouteColors.back());
    return line;
}

} // namespace

void MatrixPage::Build()
{
    // Without the diagram box, the route area and mix lines are skipped, but the stages and
    // crosspoints are still built.
    if (auto* diagram = host.FindControlAs<QWidget>("rzgFftMatrix")) {
        auto* routes = PlaceControl<LPaintBox>(*diagram, "pbMatrix", Layout::RouteArea);
        // PaintRoutes reads the masks afresh on every paint, so after a change only update() is
        // needed.
        routes->OnPaint = [this](QObject*, QPainter& canvas) { PaintRoutes(canvas); };
        PlaceLine(*diagram, "AuxMixLine1", Layout::MixDownLine);
        PlaceLine(*diagram, "AuxMixLine2", Layout::MixAcrossLine);
    }
    BuildStages();
    auto* parameters = host.FindControlAs<QWidget>("rzgParamMatrix");
    if (!parameters)
        return;
    for (int column = 0; column < ChannelsPerSide; ++column) {
        // Columns count from zero while outputs start at FirstOutput; column 2, for example, sits
        // at Left 24 + 2 x 128 = 280.
        const int output = FirstOutput + column;
        const QString suffix = ChannelSuffix(output);
        auto* box = PlaceControl<LGroupBox>(
            *parameters, "rzgMatrix" + suffix,
            QRect(QPoint(Layout::ColumnLeft + column * Layout::ColumnPitch, Layout::ColumnTop), Layout::ColumnSize));
        auto* caption = PlaceControl<LLabel>(*box, "lbMatrix" + suffix, Layout::ColumnCaption);
        caption->setAlignment(Qt::AlignCenter);
        caption->SetCaption(suffix);
        for (int source = 0; source < MatrixSourceCount; ++source) {
            // Source 3's button, for example, gets Top 32 + 3 x 24 = 104 in its column.
            const QRect place(QPoint(Layout::CrosspointLeft, Layout::CrosspointTop + source * Layout::CrosspointPitch),
                              Layout::CrosspointSize);
            // Each crosspoint is a group of its own: an independent toggle.
            LBitmapButton* crosspoint =
                PlaceToggle(*box, CrosspointName(source, output), place, ButtonFamily::Matrix, source + 1);
            // The Tag is the source's bit number, which rzbAMatrixOut1Click shifts into the mask.
            SetTag(crosspoint, source);
            crosspoint->SetCaption(source < ChannelsPerSide ? QStringLiteral("In%1").arg(source + 1)
                                                            : QStringLiteral("Aux"));
            // The column's output is captured, so one handler serves every column.
            crosspoint->OnClick = [this, output](QObject* sender) { rzbAMatrixOut1Click(sender, output); };
        }
    }
}

void MatrixPage::BuildStages()
{
    using Handler = void (MatrixPage::*)(QObject*);
    // Maps each stage's target to a handler; EffectPage, and any value the switch does not list,
    // falls through to the effect page's handler.
    const auto handlerOf = [](Opens opens) -> Handler {
        switch (opens) {
        case Opens::ChannelPage: return &MatrixPage::lbMatrixHpLpInAClick;
        case Opens::DelayPage: return &MatrixPage::lbMatrixDelayInAClick;
        case Opens::CompressorPage: return &MatrixPage::lbMatrixCompOut1Click;
        case Opens::GatePage: return &MatrixPage::lbMatrixGateInAClick;
        case Opens::EffectPage: break;
        }
        return &MatrixPage::lbMatrixCompEffClick;
    };
    for (const Row& row : DiagramRows()) {
        const QString suffix = ChannelSuffix(row.channel);
        auto* panel = host.FindControlAs<QWidget>("plMatrix" + suffix);
        // A row whose panel is missing gets no blocks or labels, and the other rows are still
        // built.
        if (!panel)
            continue;
        // Centres the block in the panel: a panel 28 high, for example, gives Top (28 - 18) / 2 =
        // 5.
        const int top = (panel->height() - Layout::StageHeight) / 2;
        if (row.channel != EffectChannel) {
            // Behind the name labels the block diagram made already.
            const int left = KindOf(row.channel) == ChannelKind::Output ? Layout::OutputNameLeft : 0;
            PlaceControl<LShape>(*panel, "spMatrixName" + suffix, QRect(left, 0, Layout::NameWidth, panel->height()))
                ->lower();
        }
        for (const Stage& stage : row.stages) {
            // The block and its label share one rectangle, so the label's caption is centred on
            // its block.
            const QRect place(stage.base, top, Layout::StageWidth, Layout::StageHeight);
            PlaceControl<LShape>(*panel, "spMatrix" + QString::fromLatin1(stage.name) + suffix, place);
            // The row's channel goes to the label as its Tag, which lbMatrixHpLpInAClick and
            // lbMatrixDelayInAClick read to choose the page.
            auto* label = PlaceControl<LLabel>(*panel, "lbMatrix" + QString::fromLatin1(stage.name) + suffix, place,
                                               row.channel);
            label->setAlignment(Qt::AlignCenter);
            label->SetFontColor(clWhite);
            label->SetCaption(QString::fromLatin1(stage.caption));
            // The member pointer is chosen once per label at build time and is called through this
            // on each click.
            label->OnClick = [this, handler = handlerOf(stage.opens)](QObject* sender) { (this->*handler)(sender); };
            BindHandCursor(*label);
        }
        if (row.channel == EffectChannel) {
            const int middle = panel->height() / 2;
            // A horizontal stub from 159 to 159 + 32 = 191, which is the SEL block's design Left,
            // centred on the panel's middle.
            PlaceLine(*panel, "AuxMixLine3",
                      QRect(Layout::MixEntryLeft, middle - Layout::LineThickness / 2, Layout::MixEntryLength,
                            Layout::LineThickness));
            // A short vertical mark, 12 high and 2 wide, centred on the same middle at the stub's
            // start.
            PlaceLine(*panel, "AuxMixLine4",
                      QRect(Layout::MixEntryLeft, middle - Layout::MixEntryMark / 2, Layout::LineThickness,
                            Layout::MixEntryMark));
        }
    }
}

void MatrixPage::rzbAMatrixOut1Click(QObject* sender, int output)
{
    auto* crosspoint = qobject_cast<LBitmapButton*>(sender);
    // Senders that are not bitmap buttons are ignored.
    if (!crosspoint)
        return;
    LUnitControl& model = host.UnitControl();
    // Tag 8, the effect bus, gives bit 0x100; tags 0 to 7 give the input bits.
    const auto bit = static_cast<std::uint16_t>(1u << GetTag(crosspoint));
    const std::uint16_t mask = model.GetMatrix(output);
    // Only this output's mask changes: linked outputs keep their own routing.
    model.SetMatrix(output, static_cast<std::uint16_t>(crosspoint->GetDown() ? mask | bit : mask & ~bit));
    // Repaints right away so the route area shows the new mask.
    RepaintRoutes();
}

bool MatrixPage::RefreshCrosspoints(int output)
{
    const std::uint16_t mask = host.UnitControl().GetMatrix(output);
    for (int source = 0; source < MatrixSourceCount; ++source) {
        auto* crosspoint = host.FindControlAs<LBitmapButton>(CrosspointName(source, output));
        // Stops at the first missing button; the buttons before it keep the state just set.
        if (!crosspoint)
            return false;
        // Mask 0x105, for example, puts sources 0, 2 and 8 down and all the others up.
        crosspoint->SetDown(((mask >> source) & 1u) != 0);
    }
    return true;
}

void MatrixPage::RepaintRoutes()
{
    if (auto* routes = host.FindControlAs<QWidget>("pbMatrix"))
        routes->update();
}

std::vector<MatrixRouteSegment> MatrixPage::Routes() const
{
    auto* routes = host.FindControlAs<QWidget>("pbMatrix");
    // Without the paint box there is no width to draw across, so no routes are returned.
    if (!routes)
        return {};
    std::array<std::uint16_t, MatrixOutputCount> masks{};
    // Slot i of masks holds output FirstOutput + i, the order DrawMatrixRoutes uses for its row
    // positions.
    for (int output = 0; output < MatrixOutputCount; ++output)
        masks[static_cast<std::size_t>(output)] = host.UnitControl().GetMatrix(FirstOutput + output);
    // The box's current width and the host's extra height let the line ends follow the panels as
    // the page resizes.
    return DrawMatrixRoutes(masks, routes->width(), host.GetExtraHeight());
}

void MatrixPage::PaintRoutes(QPainter& canvas) const
{
    canvas.setRenderHint(QPainter::Antialiasing);
    for (const MatrixRouteSegment& route : Routes()) {
        // Each segment takes its source's colour at the shared pen width.
        canvas.setPen(QPen(ToQColor(route.color), MatrixRoutePenWidth));
        canvas.drawLine(route.x1, route.y1, route.x2, route.y2);
    }
}

bool MatrixPage::OpenPage(const QString& menuButton) const
{
    auto* button = host.FindControlAs<LBitmapButton>(menuButton);
    if (!button)
        return false;
    // The page opens through the menu button's own click, not by being shown here.
    button->Click();
    return true;
}

void MatrixPage::lbMatrixHpLpInAClick(QObject* sender)
{
    const int channel = GetTag(sender);
    // Channel 2, for example, opens rzbMenuInC, and output FirstOutput + 3 opens rzbMenuOut4.
    if (channel < FirstOutput)
        OpenPage(QStringLiteral("rzbMenuIn") + QChar('A' + channel));
    else
        OpenPage(QStringLiteral("rzbMenuOut") + QChar('1' + channel - FirstOutput));
}

void MatrixPage::lbMatrixDelayInAClick(QObject* sender)
{
    // If the delay page has no menu button, nothing more happens.
    if (!OpenPage(QStringLiteral("rzbMenuDelay")))
        return;
    // An input's SEL passes through the delay page on its way to the effect bus's page.
    if (GetTag(sender) < FirstOutput) {
        OpenPage(QStringLiteral("rzbMenuEff"));
        return;
    }
    // For an output, the output sliders are raised above their siblings on the delay page.
    if (auto* outputSliders = host.FindControlAs<QWidget>("rzpDelayOut"))
        outputSliders->raise();
}

void MatrixPage::lbMatrixCompOut1Click(QObject*)
{
    // These three ignore the sender, because one page serves every channel.
    OpenPage(QStringLiteral("rzbMenuComp"));
}

void MatrixPage::lbMatrixGateInAClick(QObject*)
{
    OpenPage(QStringLiteral("rzbMenuGate"));
}

void MatrixPage::lbMatrixCompEffClick(QObject*)
{
    OpenPage(QStringLiteral("rzbMenuEff"));
}

void MatrixPage::AddHeightRules(std::vector<ResizeRule>& rules)
{
    // The route area moves down one ninth of the extra height, so a row panel with step m ends up
    // (m - 1) ninths below it, matching the index x rowSpread that DrawMatrixRoutes adds.
    rules.push_back({QStringLiteral("pbMatrix"), Property::Top, Layout::RouteArea.top(), 1, 9});
    rules.push_back({QStringLiteral("pbMatrix"), Property::Height, Layout::RouteArea.height()});
    rules.push_back({QStringLiteral("AuxMixLine1"), Property::Height, Layout::MixDownLine.height(), 8, 9});
    rules.push_back({QStringLiteral("AuxMixLine2"), Property::Top, Layout::MixAcrossLine.top(), 9, 10});
    // Each row moves down by whole ninths of the extra height, as the route ends do.
    rules.push_back({QStringLiteral("plMatrixEff"), Property::Top, 249, 9, 1, 9});
    for (int m = 1; m <= ChannelsPerSide; ++m) {
        // Input m starts at 29m - 12, so m = 1 gives 17 and m = 8 gives 220, 29 apart like the
        // source row middles; outputs at 30m - 7 are 30 apart like the output middles.
        rules.push_back({"plMatrix" + ChannelSuffix(m - 1), Property::Top, 29 * m - 12, m, 1, 9});
        rules.push_back({"plMatrix" + ChannelSuffix(FirstOutput + m - 1), Property::Top, 30 * m - 7, m, 1, 9});
    }
}

void MatrixPage::AddWidthRules(std::vector<ResizeRule>& rules)
{
    // The route area's Left and Width each move by a third, so its right edge, 465 + 97 = 562 at
    // the design size, moves by two thirds, as the output panels at 561 do.
    rules.push_back({QStringLiteral("pbMatrix"), Property::Left, Layout::RouteArea.left(), 1, 3});
    rules.push_back({QStringLiteral("pbMatrix"), Property::Width, Layout::RouteArea.width(), 1, 3});
    rules.push_back({QStringLiteral("AuxMixLine1"), Property::Left, Layout::MixDownLine.left(), 1, 3});
    rules.push_back({QStringLiteral("AuxMixLine2"), Property::Left, Layout::MixAcrossLine.left(), 1, 8});
    rules.push_back({QStringLiteral("AuxMixLine2"), Property::Width, Layout::MixAcrossLine.width(), 1, 5});
    rules.push_back({QStringLiteral("AuxMixLine3"), Property::Left, Layout::MixEntryLeft, 1, 8});
    rules.push_back({QStringLiteral("AuxMixLine4"), Property::Left, Layout::MixEntryLeft, 1, 8});
    for (const Row& row : DiagramRows()) {
        const QString suffix = ChannelSuffix(row.channel);
        const bool output = KindOf(row.channel) == ChannelKind::Output;
        if (output) {
            rules.push_back({"plMatrix" + suffix, Property::Left, 561, 2, 3});
            rules.push_back({"plMatrix" + suffix, Property::Width, 510, 1, 1, 3});
            for (const auto& [name, base, width] : {std::tuple{"lbMatrixName", 418, 80}, std::tuple{"lbMatrixChName", 419, 80},
                                                   std::tuple{"spMatrixName", 416, 58}}) {
                // Output name controls move by t x 7 / 9 and grow by t / 8, with t = w / 3 as in
                // the Stage formula.
                rules.push_back({name + suffix, Property::Left, base, 7, 9, 3});
                rules.push_back({name + suffix, Property::Width, width, 1, 8, 3});
            }
        } else {
            // Input and bus panels keep their Left and grow by a third of the width.
            rules.push_back({"plMatrix" + suffix, Property::Width, 415, 1, 1, 3});
            const bool input = row.channel != EffectChannel;
            for (const auto& [name, width] : {std::pair{"lbMatrixName", 70}, std::pair{"lbMatrixChName", 70},
                                             std::pair{"spMatrixName", 58}}) {
                // On the bus row only lbMatrixChName gets rules; BuildStages gives that row no
                // spMatrixName block.
                if (!input && qstrcmp(name, "lbMatrixChName") != 0)
                    continue;
                rules.push_back({name + suffix, Property::Left, 0, 1, 8, 3});
                rules.push_back({name + suffix, Property::Width, width, 1, 21});
            }
        }
        for (const Stage& stage : row.stages) {
            // A block and its label get the same Left and Width rules, so the label stays on its
            // block as the page widens.
            for (const char* family : {"lbMatrix", "spMatrix"}) {
                const QString name = QString::fromLatin1(family) + QString::fromLatin1(stage.name) + suffix;
                rules.push_back({name, Property::Left, stage.base, stage.step, row.stepDivisor, 3});
                ResizeRule width = row.stageWidth;
                // The row's shared rule is copied and only the control name changes.
                width.control = name;
                rules.push_back(width);
            }
        }
    }
}
