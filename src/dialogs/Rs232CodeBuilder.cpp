/*
 * Builds an RS232 control-code string from lists and shows it in a read-only box. The constructor
 * creates a backdrop, a command group with the type and ID lists, and a parameter group that
 * stacks every value list in three rows. It also adds a grid of input check boxes and the code
 * box, then runs cbTypeChange. cbTypeChange generates the whole code from the type and ID and
 * resets every value list. Later picks only rewrite one field of the box's current text through
 * WriteField, so the text is the state each change builds on. SelectorChange first resets
 * dependent lists, and the check boxes build a bitmask into V3.
 */
#include "dialogs/Rs232CodeBuilder.h"

#include "dialogs/Rs232CmdLayout.h"
#include "platform/Colors.h"
#include "platform/ComponentRegistry.h"
#include "platform/ControlLook.h"
#include "platform/LCheckBox.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"

#include <QFont>
#include <QPainter>

using Rs232CodeTypes::Language;
using Rs232CodeTypes::Selector;
using Field = Rs232ControlCode::Field;
namespace Layout = Rs232CmdLayout;

namespace {

// The one type whose output choice also sends the input list back to its first item: a matrix
// point is set for one input of one output.
constexpr int MatrixControlType = 14;

constexpr TColor FieldWhite = clWhite;
constexpr TColor GreyField = clSilver;
constexpr TColor CodeBoxColor = 0xFFFFDF; // red 223, green and blue 255
// FormShow compares the box's font family against this name to load the font only once.
constexpr const char* CodeFace = "Noto Sans Mono CJK SC";

// Captions for one language; values holds one caption per value row, V1 to V3.
struct BuilderTexts {
    const char* caption;
    const char* command;
    const char* type;
    const char* id;
    const char* parameters;
    const char* values[3];
    const char* remoteControl;
};

const BuilderTexts& TextsOf(Language language)
{
    // Both tables are static locals, built on the first call and shared afterwards.
    static const BuilderTexts english{"RS232 Remote Control Code", " Command ", "Type  : ", "   ID  : ", " Parameters ",
                                      {"Value1 : ", "Value2 : ", "Value3 : "}, "Remote Control Code"};
    static const BuilderTexts chinese{"232通讯协议代码", " 命令 ", "类别  : ", "位址  : ", " 参数 ",
                                      {"数值1 : ", "数值2 : ", "数值3 : "}, "通讯代码"};
    // Any language other than English gets the Chinese texts.
    return language == Language::English ? english : chinese;
}

struct SelectorName {
    Selector selector;
    const char* name;
};

// The value lists, in the order a type change puts them back to their first item.
constexpr SelectorName ValueLists[] = {
        {Selector::cb1NullSel, "cb1NullSel"},
        {Selector::cb1InOutSel, "cb1InOutSel"},
        {Selector::cb1InChannelSel, "cb1InChannelSel"},
        {Selector::cb1OutChannelSel, "cb1OutChannelSel"},
        {Selector::cb1FactoryUserSel, "cb1FactoryUserSel"},
        {Selector::cb1InOutAuxSel, "cb1InOutAuxSel"},
        {Selector::cb1GroupSel, "cb1GroupSel"},
        {Selector::cb1AuxEffSel, "cb1AuxEffSel"},
        {Selector::cb1Show02lSel, "cb1Show02lSel"},
        {Selector::cb1AuxCameraMixEffSel, "cb1AuxCameraMixEffSel"},
        {Selector::cb2NullSel, "cb2NullSel"},
        {Selector::cb2F00Sel, "cb2F00Sel"},
        {Selector::cb2InChSel, "cb2InChSel"},
        {Selector::cb2OutChSel, "cb2OutChSel"},
        {Selector::cb2PresetSel, "cb2PresetSel"},
        {Selector::cb2Volume, "cb2Volume"},
        {Selector::cb2Gain, "cb2Gain"},
        {Selector::cb2IncDecSel, "cb2IncDecSel"},
        {Selector::cb2MuteSel, "cb2MuteSel"},
        {Selector::cb2CameraMixEff, "cb2CameraMixEff"},
        {Selector::cb2AuxCameraMixEffSel, "cb2AuxCameraMixEffSel"},
        {Selector::cb3NullSel, "cb3NullSel"},
        {Selector::cb3IncDecSel, "cb3IncDecSel"},
        {Selector::cb3MuteSel, "cb3MuteSel"},
        {Selector::cb3LevelSel, "cb3LevelSel"},
        {Selector::cb3OnOffSel, "cb3OnOffSel"},
};

// The grey fields: the empty ones and those with one fixed item.
bool IsGreyField(Selector selector)
{
    switch (selector) {
    case Selector::cb1NullSel:
    case Selector::cb2NullSel:
    case Selector::cb3NullSel:
    case Selector::cb1AuxEffSel:
    case Selector::cb1Show02lSel:
    case Selector::cb2F00Sel:
        return true;
    default:
        return false;
    }
}

// Row 0 is the ID and rows 1 to 3 are V1 to V3; the row must be within 0 to 3.
Field FieldOfRow(int row)
{
    constexpr Field fields[] = {Field::Id, Field::V1, Field::V2, Field::V3};
    return fields[row];
}

// The picture behind the controls: a quiet console-grey gradient with a thin accent rule.
class Backdrop : public QWidget {
    static constexpr int AccentHeight = 3;

public:
    explicit Backdrop(QWidget* parent) : QWidget(parent)
    {
        setObjectName("imLinkSelIn");
        // The backdrop takes the parent's rectangle once, at construction.
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The gradient runs top to bottom; the accent rule then covers the bottom AccentHeight
        // pixels.
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, LookColors::FaceTop);
        shade.setColorAt(1, Palette::WindowBackground);
        painter.fillRect(rect(), shade);
        painter.fillRect(QRect(0, height() - AccentHeight, width(), AccentHeight), Palette::Focus);
    }
};

// The builder's group boxes are light grey with dark text whatever the application's palette.
constexpr TColor GroupFace = 0xD8D8D8;
constexpr TColor GroupInk = 0x202020;
constexpr TColor GroupBorder = 0x909090;

LGroupBox* AddGroup(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* group = new LGroupBox(parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    group->SetColors(ToQColor(GroupFace), ToQColor(GroupBorder), ToQColor(GroupInk));
    return group;
}

LLabel* AddCaption(QWidget* parent, const char* name, const char* text, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new LLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->SetCaption(QString::fromUtf8(text));
    label->SetFontColor(GroupInk);
    // The caller's horizontal alignment is combined with vertical centring.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

Rs232CodeBuilder::Rs232CodeBuilder(EditorHost& host, const QString& formName, Language language)
    : EditorForm(host, formName, Layout::Client), language(language)
{
    const BuilderTexts& texts = TextsOf(language);
    setWindowTitle(QString::fromUtf8(texts.caption));
    // Only a title and a close button are shown; there is no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The backdrop is created before every other child, so all later siblings paint above it.
    new Backdrop(this);

    gbCommand = AddGroup(this, "gbCommand", Layout::Command);
    gbCommand->SetCaption(QString::fromUtf8(texts.command));
    AddCaption(gbCommand, "lbType", texts.type, Layout::LabelAt(0), Qt::AlignRight);
    AddCaption(gbCommand, "lbId", texts.id, Layout::LabelAt(1), Qt::AlignRight);
    AddList(Selector::cbType, gbCommand, Layout::ListAt(0));
    AddList(Selector::cbId, gbCommand, Layout::ListAt(1));
    // AddList leaves its lists unnamed, so the names are set here.
    lists[Selector::cbType]->setObjectName("cbType");
    lists[Selector::cbId]->setObjectName("cbId");

    gbParameter = AddGroup(this, "gbParameter", Layout::Parameter);
    gbParameter->SetCaption(QString::fromUtf8(texts.parameters));
    constexpr const char* valueLabels[] = {"lbValue1", "lbValue2", "lbValue3"};
    for (int row = 0; row < 3; ++row)
        AddCaption(gbParameter, valueLabels[row], texts.values[row], Layout::LabelAt(row), Qt::AlignRight);
    for (const SelectorName& list : ValueLists) {
        // Lists sharing a row get the same rectangle, with RowOf 1 to 3 placed at ListAt 0 to 2;
        // ShowInRow keeps only one of them visible.
        AddList(list.selector, gbParameter, Layout::ListAt(Rs232CodeTypes::RowOf(list.selector) - 1));
        lists[list.selector]->setObjectName(list.name);
    }

    // The grid is a child of the parameter group, covering the lists of rows V2 and V3.
    gbMatrix = AddGroup(gbParameter, "gbMatrix", Layout::Matrix);
    for (int input = 0; input < Rs232CodeTypes::InputCount; ++input) {
        auto* box = new LCheckBox(gbMatrix);
        box->setObjectName(QStringLiteral("ckb2In%1").arg(input + 1));
        box->SetCaption(QStringLiteral("In%1").arg(input + 1));
        box->SetFontColor(GroupInk);
        // Input i sits in column i % 4 and line i / 4. For example, input 5 gives x = 8 + 56 = 64
        // and y = 4 + 32 = 36.
        box->setGeometry(QRect(QPoint(Layout::BoxLeft + input % 4 * Layout::BoxPitchX,
                                      Layout::BoxTop + input / 4 * Layout::BoxPitchY),
                               Layout::BoxSize));
        // The tag is the input's index, which ckb2In1Click reads back as the bit number.
        SetTag(box, input);
        box->OnClick = [this](QObject* sender) { ckb2In1Click(sender); };
        inputBoxes.push_back(box);
    }

    AddCaption(this, "lbRemoteCtrl", texts.remoteControl, Layout::RemoteCaption, Qt::AlignHCenter)
            ->SetFontColor(clWhite);
    edRemoteCtrl = new LEdit(this);
    edRemoteCtrl->setObjectName("edRemoteCtrl");
    edRemoteCtrl->setGeometry(Layout::RemoteCode);
    edRemoteCtrl->setReadOnly(true);
    // Out of the tab order, yet a click may still select the text for copying.
    edRemoteCtrl->setFocusPolicy(Qt::ClickFocus);
    edRemoteCtrl->setAlignment(Qt::AlignCenter);
    edRemoteCtrl->SetColor(CodeBoxColor);
    edRemoteCtrl->SetFontColor(clBlack);

    // Both lists are set to their first item before cbTypeChange, which reads the type and ID from
    // them.
    lists[Selector::cbType]->SetItemIndex(0);
    lists[Selector::cbId]->SetItemIndex(0);
    cbTypeChange();
}

void Rs232CodeBuilder::AddList(Selector selector, QWidget* parent, const QRect& geometry)
{
    auto* list = new LComboBox(parent);
    list->setGeometry(geometry);
    for (const std::string& item : Rs232CodeTypes::Items(selector, language))
        list->addItem(QString::fromStdString(item));
    list->SetColor(IsGreyField(selector) ? GreyField : FieldWhite);
    list->SetFontColor(clBlack);
    list->setMaxVisibleItems(16);
    // The type list gets cbTypeChange; every other list captures its own selector, so one handler
    // serves them all.
    if (selector == Selector::cbType)
        list->OnChange = [this](QObject*) { cbTypeChange(); };
    else
        list->OnChange = [this, selector](QObject*) { SelectorChange(selector); };
    lists[selector] = list;
}

// The code face is a font file of its own, read only for this box: it is read when the window is
// first shown, not while every window is made at start-up.
void Rs232CodeBuilder::FormShow()
{
    // Later showings find the family already set and leave the font alone.
    if (edRemoteCtrl->font().family() == QLatin1String(CodeFace))
        return;
    QFont codeFont(CodeFace);
    codeFont.setStyleHint(QFont::Monospace);
    codeFont.setPointSize(14);
    edRemoteCtrl->setFont(codeFont);
}

QString Rs232CodeBuilder::CodeText() const
{
    return edRemoteCtrl->text();
}

int Rs232CodeBuilder::TypeIndex() const
{
    // Uses at(), which throws for a missing key; the type list always exists once constructed.
    return lists.at(Selector::cbType)->GetItemIndex();
}

void Rs232CodeBuilder::cbTypeChange()
{
    const Rs232CodeTypes::CodeType& type = Rs232CodeTypes::Type(TypeIndex());
    // The ID list's item index plus one is the ID, so the first item is ID 1. The code starts with
    // the type's V1 start and zero V2 and V3, matching the lists reset just below.
    const std::string code = Rs232ControlCode::Text(static_cast<std::uint8_t>(lists[Selector::cbId]->GetItemIndex() + 1),
                                                    type.command, type.v1Start, 0, 0);
    // Every value list goes back to its first item so that the lists agree with the fresh code.
    for (const SelectorName& list : ValueLists)
        lists[list.selector]->SetItemIndex(0);
    // The grid is hidden first and shown again only for types whose V3 is the input grid.
    gbMatrix->hide();
    ShowInRow(type.v1);
    // Index 0 is used because the row-1 list has just been reset to its first item.
    ShowInRow(Rs232CodeTypes::ShownInRow2(type, 0));
    ShowInRow(Rs232CodeTypes::ShownInRow3(type));
    if (type.v3 == Selector::InputGrid) {
        HideRow(2);
        HideRow(3);
        gbMatrix->show();
        gbMatrix->raise();
        inputMask = 0;
        // While this flag is set, ckb2In1Click returns at once, so unchecking the boxes does not
        // write V3 into the old text.
        clearingChecks = true;
        for (LCheckBox* box : inputBoxes)
            box->SetChecked(false);
        clearingChecks = false;
    }
    // The fresh code replaces the text last, discarding every field written for the previous type.
    edRemoteCtrl->setText(QString::fromStdString(code));
}

void Rs232CodeBuilder::SelectorChange(Selector selector)
{
    // The index is read once, before the resets below, which change other lists but not this one.
    const int index = lists.at(selector)->GetItemIndex();
    switch (selector) {
    case Selector::cb1FactoryUserSel:
        // The factory or user choice decides which preset list row 2 shows. That list is reset and
        // run through SelectorChange so that V2 matches the item it shows.
        ResetLists({Selector::cb2PresetSel});
        ShowInRow(Rs232CodeTypes::ShownInRow2(Rs232CodeTypes::Type(TypeIndex()), index));
        SelectorChange(Selector::cb2PresetSel);
        break;
    case Selector::cb1InOutSel:
        // The increase/decrease list goes back too, so that the V2 the code resets is what it shows.
        ResetLists({Selector::cb2InChSel, Selector::cb2OutChSel, Selector::cb3IncDecSel, Selector::cb2Gain,
                    Selector::cb2MuteSel, Selector::cb2IncDecSel});
        // Each recursive call writes the reset list's first value into its field. The calls run
        // after the resets so that the fields take the values now shown.
        SelectorChange(Selector::cb3IncDecSel);
        ResetLists({Selector::cb3MuteSel});
        SelectorChange(Selector::cb3MuteSel);
        ShowInRow(Rs232CodeTypes::ShownInRow2(Rs232CodeTypes::Type(TypeIndex()), index));
        SelectorChange(Selector::cb2InChSel);
        break;
    case Selector::cb1InOutAuxSel:
        ResetLists({Selector::cb2InChSel, Selector::cb2OutChSel});
        ShowInRow(Rs232CodeTypes::ShownInRow2(Rs232CodeTypes::Type(TypeIndex()), index));
        SelectorChange(Selector::cb2InChSel);
        break;
    case Selector::cb1OutChannelSel:
        // Only the matrix type ties the input list to the output choice.
        if (TypeIndex() == MatrixControlType) {
            ResetLists({Selector::cb2InChSel});
            SelectorChange(Selector::cb2InChSel);
        }
        break;
    case Selector::cb2Volume:
        // The volume list's raw index goes into the volume field, and the return skips the
        // row-field write below.
        WriteField(Field::Volume, index);
        return;
    default:
        break;
    }
    // A selector and index without a code value leave the text unchanged; otherwise the value goes
    // into the field of the selector's row.
    if (const std::optional<int> value = Rs232CodeTypes::ItemValue(selector, index))
        WriteField(FieldOfRow(Rs232CodeTypes::RowOf(selector)), *value);
}

void Rs232CodeBuilder::ckb2In1Click(QObject* sender)
{
    if (clearingChecks)
        return;
    const auto* box = qobject_cast<LCheckBox*>(sender);
    // For example, with In1 and In3 checked, bits 0 and 2 are set, so the mask is 5 and V3 is
    // written as 5.
    const int bit = 1 << GetTag(sender);
    inputMask = static_cast<std::uint8_t>(box->GetChecked() ? inputMask | bit : inputMask & ~bit);
    WriteField(Field::V3, inputMask);
}

void Rs232CodeBuilder::ShowInRow(Selector selector)
{
    const int row = Rs232CodeTypes::RowOf(selector);
    for (const SelectorName& list : ValueLists)
        if (Rs232CodeTypes::RowOf(list.selector) == row)
            lists[list.selector]->setVisible(list.selector == selector);
}

void Rs232CodeBuilder::HideRow(int row)
{
    for (const SelectorName& list : ValueLists)
        if (Rs232CodeTypes::RowOf(list.selector) == row)
            lists[list.selector]->hide();
}

void Rs232CodeBuilder::ResetLists(std::initializer_list<Selector> selectors)
{
    for (Selector selector : selectors)
        lists[selector]->SetItemIndex(0);
}

void Rs232CodeBuilder::WriteField(Field field, int value)
{
    // Only the one field of the current text is replaced, so the box must already hold a whole
    // code; the constructor's cbTypeChange ensures that.
    edRemoteCtrl->setText(QString::fromStdString(
            Rs232ControlCode::WithField(edRemoteCtrl->text().toStdString(), field, value)));
}
