/*
 * Holds a table of filter bands (frequency, Q, gain, type, bypass) and builds one row of controls
 * for each band in use. The `bands` vector keeps every band's positions, shown texts and colours
 * for all `kind.rowCount` rows. Controls exist only for the first `channelNumber` rows. `MakeRows`
 * builds them on first show or when an accessor asks, and `RePaint` later adds or removes them at
 * the end through `SyncRowControls`. Typed entries commit on Enter or focus loss, and spin steps
 * change positions directly. Setters, commits, steps and clicks all end in `Change`, which
 * repaints the bypass buttons and calls `OnChange`.
 */
#include "controls/LPeqBandEditor.h"

#include "controls/BandEntry.h"
#include "platform/Colors.h"
#include "platform/ComponentRegistry.h"
#include "platform/ControlLook.h"
#include "platform/LBitmapButton.h"
#include "platform/LCheckBox.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"
#include "platform/LUpDown.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int MaxEntryLength = 7;
constexpr int NumberFontSize = 12;
// Spin ranges are in positions, not hertz or dB. The gain range runs `GainLimitDb` times
// `kind.gainStepsPerDb` each way, e.g. -24 to 24 with 2 steps per dB.
constexpr int LowestFrequencyPosition = -170;
constexpr int HighestFrequencyPosition = 130;
constexpr int HighestQIndex = 100;
constexpr int GainLimitDb = 12;

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Every one of the `kind.rowCount` bands gets its starting values here, but no row controls are
// made yet. `channelNumber` starts at `rowCount`, so every row is in use until `SetChannelNumber`
// lowers it.
LPeqBandEditor::LPeqBandEditor(BandEditorKind editorKind, QWidget* parent)
    : LGroupBox(parent), kind(std::move(editorKind)), bands(static_cast<std::size_t>(kind.rowCount)),
      typeCaptions(kind.typeCaptions), bypassCaption(kind.bypassCaption), normalTextColor(ToTColor(Palette::Text)),
      channelNumber(kind.rowCount), editBackColor(kind.initialBackColor), bypassBackColor(kind.initialBackColor)
{
    for (std::size_t row = 0; row < bands.size(); ++row) {
        Band& band = bands[row];
        band.type = kind.initialType;
        band.qIndex = kind.initialQIndex;
        band.textColor = normalTextColor;
        // Some kinds label the frequency box with the row index instead of a frequency, e.g. row 3
        // shows "3".
        band.frequencyText = kind.rowIndexFrequencyTexts ? QString::number(row) : StandardFrequencyText(band);
        band.qText = kind.qText(band.qIndex);
        band.gainText = StandardGainText(band);
    }
    for (const QString& caption : kind.headerCaptions) {
        auto* label = new LLabel(this);
        label->SetCaption(caption);
        headerLabels.push_back(label);
    }
    resize(kind.builtSize);
}

LPeqBandEditor::~LPeqBandEditor()
{
    // The boxes must not commit into a half-destroyed editor when their focus goes.
    for (RowControls& controls : rowControls) {
        controls.frequency->OnExit = nullptr;
        controls.q->OnExit = nullptr;
        controls.gain->OnExit = nullptr;
    }
}

// Colours repeat when there are more rows than colours. With 4 colours, row 5 takes the one at
// index 1.
TColor LPeqBandEditor::NumberColor(int row) const
{
    return kind.numberColors[static_cast<std::size_t>(row) % kind.numberColors.size()];
}

bool LPeqBandEditor::IsRow(int row) const
{
    return row >= 0 && row < kind.rowCount;
}

// `IsRow` covers every band held. `InUse` covers only the rows below `channelNumber`, which are
// the ones that get controls.
bool LPeqBandEditor::InUse(int row) const
{
    return row >= 0 && row < channelNumber;
}

// Null for any row without controls: rows are made lazily, and only up to `channelNumber`.
const LPeqBandEditor::RowControls* LPeqBandEditor::Controls(int row) const
{
    if (row < 0 || row >= static_cast<int>(rowControls.size()))
        return nullptr;
    return &rowControls[static_cast<std::size_t>(row)];
}

// With `singlePrecisionArguments`, values pass through float, so 0.1 arrives as 0.100000001490116…
double LPeqBandEditor::Argument(double value) const
{
    return kind.singlePrecisionArguments ? static_cast<double>(static_cast<float>(value)) : value;
}

double LPeqBandEditor::GainOfPosition(int position) const
{
    return position * (1.0 / kind.gainStepsPerDb);
}

QString LPeqBandEditor::StandardFrequencyText(const Band& band) const
{
    return BandFrequencyText(FrequencyOfPosition(band.frequencyPosition));
}

QString LPeqBandEditor::StandardGainText(const Band& band) const
{
    return kind.gainText(GainOfPosition(band.gainPosition));
}

double LPeqBandEditor::GetFreqValue(int row) const
{
    return IsRow(row) ? FrequencyOfPosition(bands[static_cast<std::size_t>(row)].frequencyPosition) : 0;
}

double LPeqBandEditor::GetGainValue(int row) const
{
    return IsRow(row) ? GainOfPosition(bands[static_cast<std::size_t>(row)].gainPosition) : 0;
}

double LPeqBandEditor::GetQValue(int row) const
{
    if (!IsRow(row))
        return 0;
    const double q = QOfIndex(bands[static_cast<std::size_t>(row)].qIndex);
    // Q has its own float flag, separate from the one `Argument` uses for incoming values.
    return kind.singlePrecisionQ ? static_cast<double>(static_cast<float>(q)) : q;
}

int LPeqBandEditor::GetTypeValue(int row) const
{
    return IsRow(row) ? bands[static_cast<std::size_t>(row)].type : 0;
}

bool LPeqBandEditor::GetBypassValue(int row) const
{
    return IsRow(row) && bands[static_cast<std::size_t>(row)].bypass;
}

// Callers check `IsRow` first. The shown text is rebuilt from the stored position, not from the
// hertz passed in.
void LPeqBandEditor::SetFrequencyFromHertz(int row, double hertz)
{
    Band& band = bands[static_cast<std::size_t>(row)];
    band.frequencyPosition = kind.frequencyPosition(Argument(hertz));
    band.frequencyText = StandardFrequencyText(band);
}

void LPeqBandEditor::SetQFromArgument(int row, double qIndex)
{
    Band& band = bands[static_cast<std::size_t>(row)];
    band.qIndex = QIndexOfArgument(Argument(qIndex));
    band.qText = kind.qText(band.qIndex);
}

void LPeqBandEditor::SetEqParamValue(int row, double hertz, double qIndex, double decibels, int type, bool bypass)
{
    if (!IsRow(row))
        return;
    Band& band = bands[static_cast<std::size_t>(row)];
    SetFrequencyFromHertz(row, hertz);
    band.gainPosition = kind.roundedGainPosition(Argument(decibels));
    // The text keeps the exact dB value while the position is rounded, so the box can show more
    // than the position holds.
    band.gainText = kind.gainText(Argument(decibels));
    // A type outside the caption list is ignored, and the band keeps its old type.
    if (type >= 0 && type < static_cast<int>(typeCaptions.size()))
        band.type = type;
    band.bypass = bypass;
    SetQFromArgument(row, qIndex);
    ShowBand(row);
    Change();
}

void LPeqBandEditor::SetFreqValue(int row, double hertz)
{
    if (!IsRow(row))
        return;
    SetFrequencyFromHertz(row, hertz);
    ShowBand(row);
    Change();
}

void LPeqBandEditor::SetGainValue(int row, double decibels)
{
    if (!IsRow(row))
        return;
    Band& band = bands[static_cast<std::size_t>(row)];
    // This setter uses `TruncatedGainPosition`, where `SetEqParamValue` uses
    // `kind.roundedGainPosition`.
    band.gainPosition = TruncatedGainPosition(Argument(decibels), kind.gainStepsPerDb);
    band.gainText = kind.gainText(Argument(decibels));
    ShowBand(row);
    Change();
}

void LPeqBandEditor::SetQValue(int row, double qIndex)
{
    if (!IsRow(row))
        return;
    SetQFromArgument(row, qIndex);
    ShowBand(row);
    // Whether a Q change reaches the owner depends on the kind.
    if (kind.qSetterRunsChange)
        Change();
}

void LPeqBandEditor::SetTypeValue(int row, int type)
{
    if (!IsRow(row))
        return;
    if (type >= 0 && type < static_cast<int>(typeCaptions.size()))
        bands[static_cast<std::size_t>(row)].type = type;
    ShowBand(row);
    Change();
}

void LPeqBandEditor::SetBypassValue(int row, bool bypass)
{
    if (!IsRow(row))
        return;
    Band& band = bands[static_cast<std::size_t>(row)];
    if (kind.spinRows && band.bypass != bypass) {
        // A check box runs its click handler when its state changes, so the owner hears of it
        // twice and the row becomes the current one; so too before the check box is made.
        if (const RowControls* controls = Controls(row)) {
            const QSignalBlocker quiet(controls->bypassCheck);
            controls->bypassCheck->SetChecked(bypass);
        }
        // In place of the blocked click, `BypassChecked` makes the row current and reports, as a
        // user's click would. This also happens for rows whose check box is not made yet.
        BypassChecked(row, bypass);
    }
    band.bypass = bypass;
    Change();
}

// Pushes the stored texts, type and positions into the row's controls and does nothing for a row
// without controls. The check box is set with its signals blocked, so showing a band never counts
// as a click.
void LPeqBandEditor::ShowBand(int row)
{
    const RowControls* controls = Controls(row);
    if (!controls)
        return;
    const Band& band = bands[static_cast<std::size_t>(row)];
    controls->frequency->setText(band.frequencyText);
    controls->q->setText(band.qText);
    controls->gain->setText(band.gainText);
    controls->type->SetItemIndex(band.type);
    if (controls->bypassCheck) {
        const QSignalBlocker quiet(controls->bypassCheck);
        controls->bypassCheck->SetChecked(band.bypass);
    }
    for (Box box : {Box::Frequency, Box::Q, Box::Gain}) {
        // Only spin-row kinds have spins; other kinds get null here and are skipped.
        if (LUpDown* spin = SpinControl(row, box))
            spin->SetPosition(*Position(row, box));
    }
}

// A row of -1 only turns the current row back to normal and leaves `nowIndex` as it was. Asking
// again for the row `Touch` made current catches `lastIndex` up. For example, `Touch(2)` from row
// 1 gives last 1 and now 2; `SetNowIndex(2)` then turns row 1 normal and highlights row 2.
void LPeqBandEditor::SetNowIndex(int row)
{
    if (row == -1) {
        SetColor(nowIndex, normalTextColor);
        return;
    }
    if (row == nowIndex) {
        if (nowIndex == lastIndex)
            return;
        SetColor(lastIndex, normalTextColor);
        lastIndex = nowIndex;
        SetColor(row, HighlightColor);
        return;
    }
    SetColor(nowIndex, normalTextColor);
    nowIndex = row;
    SetColor(row, HighlightColor);
}

// Rows out of use are skipped. The colour is stored in the band, so boxes made later start with
// it.
void LPeqBandEditor::SetColor(int row, TColor color)
{
    if (!InUse(row))
        return;
    bands[static_cast<std::size_t>(row)].textColor = color;
    if (const RowControls* controls = Controls(row)) {
        controls->gain->SetFontColor(color);
        controls->q->SetFontColor(color);
        controls->frequency->SetFontColor(color);
        if (controls->bypassCheck)
            controls->bypassCheck->SetFontColor(color);
    }
}

// Only the stored caption changes. Existing lists show it after `ChangeLanguage` refills them.
void LPeqBandEditor::SetEqTypeString(const QString& text, int index)
{
    if (index >= 0 && index < static_cast<int>(typeCaptions.size()))
        typeCaptions[static_cast<std::size_t>(index)] = text;
}

void LPeqBandEditor::SetBypassString(const QString& text)
{
    bypassCaption = text;
}

// Refills each made row's type list with its band's type still selected, then re-captions
// whichever bypass control the row has.
void LPeqBandEditor::ChangeLanguage()
{
    for (std::size_t row = 0; row < rowControls.size(); ++row) {
        FillTypeList(*rowControls[row].type, bands[row].type);
        if (rowControls[row].bypass)
            rowControls[row].bypass->SetCaption(bypassCaption);
        else
            rowControls[row].bypassCheck->SetCaption(bypassCaption);
    }
}

void LPeqBandEditor::FillTypeList(LComboBox& list, int selected) const
{
    list.clear();
    for (const QString& caption : typeCaptions)
        list.addItem(caption);
    list.SetItemIndex(selected);
}

// Without an `OnChange` handler nothing happens, not even the bypass repaint. Bypassed rows get
// `BypassedColor`; the rest get the bypass back colour, which may be empty.
void LPeqBandEditor::Change()
{
    if (!OnChange)
        return;
    for (int row = 0; row < channelNumber; ++row) {
        bands[static_cast<std::size_t>(row)].buttonColor = GetBypassValue(row) ? std::optional<TColor>(BypassedColor) : bypassBackColor;
        PaintBypassButton(row);
    }
    OnChange(this);
}

void LPeqBandEditor::PaintBypassButton(int row)
{
    if (const RowControls* controls = Controls(row); controls && controls->bypass)
        controls->bypass->SetColor(bands[static_cast<std::size_t>(row)].buttonColor);
}

// Only records the current and previous row; `SetNowIndex` does the colouring.
void LPeqBandEditor::Touch(int row)
{
    lastIndex = nowIndex;
    nowIndex = row;
}

// Here, and in `Position`, `StandardText` and `ShownText`, gain is the fallback after the switch,
// so any box other than Frequency or Q maps to gain.
LEdit* LPeqBandEditor::BoxControl(int row, Box box) const
{
    const RowControls* controls = Controls(row);
    if (!controls)
        return nullptr;
    switch (box) {
    case Box::Frequency:
        return controls->frequency;
    case Box::Q:
        return controls->q;
    case Box::Gain:
        break;
    }
    return controls->gain;
}

int* LPeqBandEditor::Position(int row, Box box)
{
    Band& band = bands[static_cast<std::size_t>(row)];
    switch (box) {
    case Box::Frequency:
        return &band.frequencyPosition;
    case Box::Q:
        // The Q position is the band's Q index, which is also what the Q spin counts.
        return &band.qIndex;
    case Box::Gain:
        break;
    }
    return &band.gainPosition;
}

QString LPeqBandEditor::StandardText(int row, Box box) const
{
    const Band& band = bands[static_cast<std::size_t>(row)];
    switch (box) {
    case Box::Frequency:
        return StandardFrequencyText(band);
    case Box::Q:
        return kind.qText(band.qIndex);
    case Box::Gain:
        break;
    }
    return StandardGainText(band);
}

QString& LPeqBandEditor::ShownText(Band& band, Box box)
{
    switch (box) {
    case Box::Frequency:
        return band.frequencyText;
    case Box::Q:
        return band.qText;
    case Box::Gain:
        break;
    }
    return band.gainText;
}

// Rebuilds the shown text from the stored position, so typed text is replaced by its standard
// form. The spin, if any, follows the position.
void LPeqBandEditor::ShowStandardText(int row, Box box)
{
    QString& shown = ShownText(bands[static_cast<std::size_t>(row)], box);
    shown = StandardText(row, box);
    if (LEdit* edit = BoxControl(row, box))
        edit->setText(shown);
    if (LUpDown* spin = SpinControl(row, box))
        spin->SetPosition(*Position(row, box));
}

void LPeqBandEditor::Commit(int row, Box box, bool leaving)
{
    LEdit* edit = BoxControl(row, box);
    if (!edit)
        return;
    int& position = *Position(row, box);
    // The text the box shows stands for the value behind it, even where reading that text would
    // give a neighbour (an owner's 1.27 dB shown as "1.3dB" over 1.2 dB): left untouched it
    // changes and reports nothing, and entered as it stands it keeps the value.
    const bool untouched = edit->text() == ShownText(bands[static_cast<std::size_t>(row)], box);
    if (untouched && leaving)
        return;
    // Each entry parser turns text into a position, or gives nothing for text it rejects.
    const auto entry = box == Box::Frequency ? kind.frequencyEntry : box == Box::Q ? kind.qEntry : kind.gainEntry;
    const std::optional<int> accepted = untouched ? position : entry(edit->text());
    // A rejected entry keeps the old position. The box shows the old standard text with the cursor
    // moved to its end, and `Touch` and `Change` still run.
    position = accepted.value_or(position);
    ShowStandardText(row, box);
    if (!accepted)
        edit->end(false);
    Touch(row);
    Change();
}

// Only spin rows reach this method, since only their spins call it. The proposed position is
// clamped to the spin's own range, e.g. 140 on a frequency spin becomes 130.
void LPeqBandEditor::Step(int row, Box box, int proposed)
{
    LUpDown* spin = SpinControl(row, box);
    *Position(row, box) = std::clamp(proposed, spin->GetMin(), spin->GetMax());
    ShowStandardText(row, box);
    Touch(row);
    Change();
    // The owner may have taken the row out of use while it heard of the step.
    if (LUpDown* kept = SpinControl(row, box); kept && kept->isVisible())
        kept->setFocus();
}

// Unchanged values return early. `RePaint` also skips a layout whose inputs match the last one.
void LPeqBandEditor::SetUpdownVisable(bool value)
{
    if (value == updownVisable)
        return;
    updownVisable = value;
    RePaint();
}

void LPeqBandEditor::SetTitleVisable(bool value)
{
    if (value == titleVisable)
        return;
    titleVisable = value;
    RePaint();
}

void LPeqBandEditor::SetTopBottomSpace(int value)
{
    topBottomSpace = value;
    RePaint();
}

void LPeqBandEditor::SetChannelNumber(int value)
{
    // Clamped to 1 through `rowCount`, e.g. 0 becomes 1. Controls are added or removed to match in
    // `RePaint` once rows are made.
    value = std::clamp(value, 1, kind.rowCount);
    if (value == channelNumber)
        return;
    channelNumber = value;
    RePaint();
    if (kind.channelNumberRunsChange)
        Change();
}

void LPeqBandEditor::SetLabelColor(TColor value)
{
    if (value == labelColor)
        return;
    labelColor = value;
    RePaint();
}

void LPeqBandEditor::SetEditBackColor(TColor value)
{
    if (value == GetEditBackColor())
        return;
    // Existing controls take the colour now; boxes and lists made later read `editBackColor`.
    editBackColor = value;
    for (RowControls& controls : rowControls) {
        controls.gain->SetColor(value);
        controls.q->SetColor(value);
        controls.frequency->SetColor(value);
        controls.type->SetColor(value);
    }
    RePaint();
}

void LPeqBandEditor::SetBypassBackColor(TColor value)
{
    if (value == GetBypassBackColor())
        return;
    bypassBackColor = value;
    // Every in-use row's button takes this colour, bypassed ones too, until the next `Change`
    // paints those in `BypassedColor` again.
    for (int row = 0; row < channelNumber; ++row) {
        bands[static_cast<std::size_t>(row)].buttonColor = value;
        PaintBypassButton(row);
    }
    RePaint();
}

void LPeqBandEditor::resizeEvent(QResizeEvent* event)
{
    LGroupBox::resizeEvent(event);
    // Both a resize and a show lay the rows out again. The first show of a visible editor goes on
    // to build the rows.
    RePaint();
}

void LPeqBandEditor::showEvent(QShowEvent* event)
{
    LGroupBox::showEvent(event);
    RePaint();
}

void LPeqBandEditor::MakeRows()
{
    if (rowsMade)
        return;
    // Set before `RePaint`, so `RePaint` builds the controls instead of coming back here.
    // Resetting `lastLayout` forces the layout even when size and settings are unchanged.
    rowsMade = true;
    lastLayout.reset();
    RePaint();
    KeepRowsInTabOrder();
}

void LPeqBandEditor::KeepRowsInTabOrder()
{
    // Controls made after the window's others come last in its Tab order: they belong after
    // whatever takes Tab before the editor.
    QWidget* previous = previousInFocusChain();
    // Walks back past widgets without Tab focus and past the editor's own children, to find the
    // widget that takes Tab before the editor. Reaching the window means there is none, and the
    // order is left alone.
    while (previous != window() && (!(previous->focusPolicy() & Qt::TabFocus) || isAncestorOf(previous)))
        previous = previous->previousInFocusChain();
    if (previous == window())
        return;
    // Chains the focusable direct children, in the order `findChildren` returns them, right after
    // that widget.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->focusPolicy() & Qt::TabFocus) {
            setTabOrder(previous, child);
            previous = child;
        }
    }
}

void LPeqBandEditor::RePaint()
{
    // Before rows exist and while hidden, only the header labels are placed. The first call on a
    // visible editor goes to `MakeRows`, which calls back here.
    if (!rowsMade && isVisible()) {
        MakeRows();
        return;
    }
    const BandLayoutInput input{width(), height(), channelNumber, topBottomSpace, titleVisable, updownVisable};
    if (lastLayout == input)
        return;
    lastLayout = input;
    if (rowsMade)
        SyncRowControls();
    for (std::size_t column = 0; column < headerLabels.size(); ++column)
        headerLabels[column]->setGeometry(SpinBandHeaderAt(input, static_cast<int>(column)));
    for (int row = 0; row < static_cast<int>(rowControls.size()); ++row) {
        const BandRowGeometry geometry = kind.spinRows ? SpinBandRowAt(input, row) : BandRowAt(input, row);
        const RowControls& controls = rowControls[static_cast<std::size_t>(row)];
        controls.number->setGeometry(geometry.number);
        controls.frequency->setGeometry(geometry.frequency);
        controls.q->setGeometry(geometry.q);
        controls.gain->setGeometry(geometry.gain);
        controls.type->setGeometry(geometry.type);
        BypassControl(controls)->setGeometry(geometry.bypass);
        for (std::size_t box = 0; box < controls.spins.size(); ++box) {
            if (controls.spins[box])
                controls.spins[box]->setGeometry(geometry.spins[box]);
        }
    }
}

// Removes from the end first and then creates up to `channelNumber`. Rows are only added or
// removed at the end, so the row numbers captured by handlers keep naming the same bands.
void LPeqBandEditor::SyncRowControls()
{
    while (static_cast<int>(rowControls.size()) > channelNumber) {
        DestroyRowControls(rowControls.back());
        rowControls.pop_back();
    }
    while (static_cast<int>(rowControls.size()) < channelNumber)
        CreateRowControls(static_cast<int>(rowControls.size()));
}

LEdit* LPeqBandEditor::CreateValueBox(int row, Box box)
{
    auto* edit = new LEdit(this);
    SetTag(edit, row);
    edit->SetMaxLength(MaxEntryLength);
    edit->setAlignment(kind.spinRows ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    edit->SetFontColor(bands[static_cast<std::size_t>(row)].textColor);
    if (editBackColor)
        edit->SetColor(*editBackColor);
    // The handlers capture row and box by value. Enter commits with the leaving flag off; focus
    // loss commits with it on, so untouched text is then left alone.
    edit->OnKeyDown = [this, row, box](QObject*, int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            Commit(row, box, false);
    };
    edit->OnExit = [this, row, box](QObject*) { Commit(row, box, true); };
    edit->OnMouseDown = [this, row](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) {
        Touch(row);
        if (OnEditMouseDown)
            OnEditMouseDown(this, button, shift, position);
    };
    edit->show();
    return edit;
}

void LPeqBandEditor::CreateRowControls(int row)
{
    RowControls controls;
    controls.number = new LLabel(this);
    SetTag(controls.number, row);
    controls.number->SetCaption(QString::number(row + 1));
    // On spin rows the number sits on its colour with contrasting text. On other rows it is larger
    // text in that colour.
    if (kind.spinRows) {
        controls.number->SetColor(NumberColor(row));
        controls.number->SetFontColor(ToTColor(ContrastingText(ToQColor(NumberColor(row)))));
    } else {
        controls.number->SetFontSize(NumberFontSize);
        controls.number->SetFontColor(NumberColor(row));
    }
    controls.number->setAlignment(Qt::AlignCenter);
    controls.number->show();

    controls.frequency = CreateValueBox(row, Box::Frequency);
    controls.q = CreateValueBox(row, Box::Q);
    controls.gain = CreateValueBox(row, Box::Gain);

    controls.type = new LComboBox(this);
    SetTag(controls.type, row);
    if (editBackColor)
        controls.type->SetColor(*editBackColor);
    FillTypeList(*controls.type, bands[static_cast<std::size_t>(row)].type);
    controls.type->OnChange = [this, row](QObject* sender) {
        Touch(row);
        bands[static_cast<std::size_t>(row)].type = static_cast<LComboBox*>(sender)->GetItemIndex();
        Change();
    };
    controls.type->OnMouseWheel = [this](QObject* sender, Qt::KeyboardModifiers shift, int delta, QPoint position, bool& handled) {
        if (OnPeqTypeMouseWheel)
            OnPeqTypeMouseWheel(sender, shift, delta, position, handled);
    };
    controls.type->show();

    if (kind.spinRows)
        controls.bypassCheck = CreateBypassCheckBox(row);
    else
        controls.bypass = CreateBypassButton(row);

    // Must come before `CreateSpin`, which stores each spin into `rowControls[row]`. `ShowBand`
    // then fills every control from the band.
    rowControls.push_back(controls);
    if (kind.spinRows) {
        for (Box box : {Box::Frequency, Box::Q, Box::Gain})
            CreateSpin(row, box);
    }
    ShowBand(row);
    PaintBypassButton(row);
}

LBitmapButton* LPeqBandEditor::CreateBypassButton(int row)
{
    auto* button = new LBitmapButton(this);
    SetTag(button, row);
    button->SetFamily(ButtonFamily::Bypass);
    button->SetCaption(bypassCaption);
    button->OnClick = [this, row](QObject*) {
        Touch(row);
        Band& band = bands[static_cast<std::size_t>(row)];
        band.bypass = !band.bypass;
        // The button is painted here as well as in `Change`, so its colour follows the click even
        // without an `OnChange` handler.
        band.buttonColor = band.bypass ? std::optional<TColor>(BypassedColor) : bypassBackColor;
        PaintBypassButton(row);
        Change();
    };
    button->show();
    return button;
}

LCheckBox* LPeqBandEditor::CreateBypassCheckBox(int row)
{
    auto* check = new LCheckBox(this);
    SetTag(check, row);
    check->SetCaption(bypassCaption);
    check->SetChecked(bands[static_cast<std::size_t>(row)].bypass);
    check->OnClick = [this, row](QObject* sender) {
        BypassChecked(row, static_cast<LCheckBox*>(sender)->GetChecked());
    };
    check->show();
    return check;
}

void LPeqBandEditor::BypassChecked(int row, bool checked)
{
    Touch(row);
    bands[static_cast<std::size_t>(row)].bypass = checked;
    Change();
}

// The spin starts at the band's position and stores itself in its row's slot for that box. Its
// step handler returns true after `Step` has applied the clamped value.
void LPeqBandEditor::CreateSpin(int row, Box box)
{
    auto* spin = new LUpDown(this);
    SetTag(spin, row);
    switch (box) {
    case Box::Frequency:
        spin->SetMin(LowestFrequencyPosition);
        spin->SetMax(HighestFrequencyPosition);
        break;
    case Box::Q:
        spin->SetMin(0);
        spin->SetMax(HighestQIndex);
        break;
    case Box::Gain:
        spin->SetMin(-GainLimitDb * kind.gainStepsPerDb);
        spin->SetMax(GainLimitDb * kind.gainStepsPerDb);
        break;
    }
    spin->SetPosition(*Position(row, box));
    spin->OnChangingEx = [this, row, box](QObject*, int proposed, LUpDown::Direction) {
        Step(row, box, proposed);
        return true;
    };
    spin->show();
    rowControls[static_cast<std::size_t>(row)].spins[static_cast<std::size_t>(box)] = spin;
}

QWidget* LPeqBandEditor::BypassControl(const RowControls& controls)
{
    // A row has exactly one of the two bypass controls, chosen by `kind.spinRows` when the row is
    // made.
    return controls.bypass ? static_cast<QWidget*>(controls.bypass) : controls.bypassCheck;
}

void LPeqBandEditor::DestroyRowControls(RowControls& controls)
{
    // A row may go while one of its own handlers is still running (an owner that lowers
    // ChannelNumber from OnChange), so its controls are silenced now and freed later.
    for (LEdit* edit : {controls.frequency, controls.q, controls.gain}) {
        edit->OnKeyDown = nullptr;
        edit->OnExit = nullptr;
        edit->OnMouseDown = nullptr;
    }
    controls.type->OnChange = nullptr;
    controls.type->OnMouseWheel = nullptr;
    if (controls.bypass)
        controls.bypass->OnClick = nullptr;
    if (controls.bypassCheck)
        controls.bypassCheck->OnClick = nullptr;
    std::vector<QWidget*> widgets{controls.number, controls.frequency, controls.q, controls.gain, controls.type,
                                  BypassControl(controls)};
    for (LUpDown* spin : controls.spins) {
        if (spin) {
            spin->OnChangingEx = nullptr;
            widgets.push_back(spin);
        }
    }
    // Hiding takes the controls off screen now; `deleteLater` frees them once control is back in
    // the event loop.
    for (QWidget* widget : widgets) {
        widget->hide();
        widget->deleteLater();
    }
}

LUpDown* LPeqBandEditor::SpinControl(int row, Box box) const
{
    const RowControls* controls = Controls(row);
    return controls ? controls->spins[static_cast<std::size_t>(box)] : nullptr;
}

LUpDown* LPeqBandEditor::FrequencySpin(int row)
{
    // Each accessor calls `MakeRows` first, so callers can reach controls before the editor is
    // shown. Rows out of use, and controls the kind does not make, give null.
    MakeRows();
    return SpinControl(row, Box::Frequency);
}

LUpDown* LPeqBandEditor::QSpin(int row)
{
    MakeRows();
    return SpinControl(row, Box::Q);
}

LUpDown* LPeqBandEditor::GainSpin(int row)
{
    MakeRows();
    return SpinControl(row, Box::Gain);
}

LCheckBox* LPeqBandEditor::BypassCheckBox(int row)
{
    MakeRows();
    const RowControls* controls = Controls(row);
    return controls ? controls->bypassCheck : nullptr;
}

LLabel* LPeqBandEditor::NumberLabel(int row)
{
    MakeRows();
    const RowControls* controls = Controls(row);
    return controls ? controls->number : nullptr;
}

LEdit* LPeqBandEditor::FrequencyBox(int row)
{
    MakeRows();
    return BoxControl(row, Box::Frequency);
}

LEdit* LPeqBandEditor::QBox(int row)
{
    MakeRows();
    return BoxControl(row, Box::Q);
}

LEdit* LPeqBandEditor::GainBox(int row)
{
    MakeRows();
    return BoxControl(row, Box::Gain);
}

LComboBox* LPeqBandEditor::TypeList(int row)
{
    MakeRows();
    const RowControls* controls = Controls(row);
    return controls ? controls->type : nullptr;
}

LBitmapButton* LPeqBandEditor::BypassButton(int row)
{
    MakeRows();
    const RowControls* controls = Controls(row);
    return controls ? controls->bypass : nullptr;
}
