#include "controls/LPeqBandEditor.h"

#include "controls/BandEntry.h"
#include "platform/Colors.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"

#include <algorithm>

namespace {

constexpr int BuiltWidth = 490;
constexpr int BuiltHeight = 420;
constexpr int MaxEntryLength = 7;
constexpr int NumberFontSize = 12;

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

LPeqBandEditor::LPeqBandEditor(BandEditorKind editorKind, QWidget* parent)
    : LGroupBox(parent), kind(std::move(editorKind)), bands(static_cast<std::size_t>(kind.rowCount)),
      typeCaptions(kind.typeCaptions), bypassCaption(kind.bypassCaption), normalTextColor(ToTColor(Palette::Text)),
      channelNumber(kind.rowCount)
{
    for (std::size_t row = 0; row < bands.size(); ++row) {
        Band& band = bands[row];
        band.type = kind.initialType;
        band.textColor = normalTextColor;
        band.frequencyText = kind.rowIndexFrequencyTexts ? QString::number(row) : StandardFrequencyText(band);
        band.qText = kind.qText(band.qIndex);
        band.gainText = StandardGainText(band);
    }
    resize(BuiltWidth, BuiltHeight);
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

TColor LPeqBandEditor::NumberColor(int row) const
{
    return kind.numberColors[static_cast<std::size_t>(row) % kind.numberColors.size()];
}

bool LPeqBandEditor::IsRow(int row) const
{
    return row >= 0 && row < kind.rowCount;
}

bool LPeqBandEditor::InUse(int row) const
{
    return row >= 0 && row < channelNumber;
}

const LPeqBandEditor::RowControls* LPeqBandEditor::Controls(int row) const
{
    if (row < 0 || row >= static_cast<int>(rowControls.size()))
        return nullptr;
    return &rowControls[static_cast<std::size_t>(row)];
}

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
    return IsRow(row) ? QOfIndex(bands[static_cast<std::size_t>(row)].qIndex) : 0;
}

int LPeqBandEditor::GetTypeValue(int row) const
{
    return IsRow(row) ? bands[static_cast<std::size_t>(row)].type : 0;
}

bool LPeqBandEditor::GetBypassValue(int row) const
{
    return IsRow(row) && bands[static_cast<std::size_t>(row)].bypass;
}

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
    band.gainText = kind.gainText(Argument(decibels));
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
    bands[static_cast<std::size_t>(row)].bypass = bypass;
    Change();
}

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
}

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

void LPeqBandEditor::SetColor(int row, TColor color)
{
    if (!InUse(row))
        return;
    bands[static_cast<std::size_t>(row)].textColor = color;
    if (const RowControls* controls = Controls(row)) {
        controls->gain->SetFontColor(color);
        controls->q->SetFontColor(color);
        controls->frequency->SetFontColor(color);
    }
}

void LPeqBandEditor::SetEqTypeString(const QString& text, int index)
{
    if (index >= 0 && index < static_cast<int>(typeCaptions.size()))
        typeCaptions[static_cast<std::size_t>(index)] = text;
}

void LPeqBandEditor::SetBypassString(const QString& text)
{
    bypassCaption = text;
}

void LPeqBandEditor::ChangeLanguage()
{
    for (std::size_t row = 0; row < rowControls.size(); ++row) {
        FillTypeList(*rowControls[row].type, bands[row].type);
        rowControls[row].bypass->SetCaption(bypassCaption);
    }
}

void LPeqBandEditor::FillTypeList(LComboBox& list, int selected) const
{
    list.clear();
    for (const QString& caption : typeCaptions)
        list.addItem(caption);
    list.SetItemIndex(selected);
}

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
    if (const RowControls* controls = Controls(row))
        controls->bypass->SetColor(bands[static_cast<std::size_t>(row)].buttonColor);
}

void LPeqBandEditor::Touch(int row)
{
    lastIndex = nowIndex;
    nowIndex = row;
}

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

void LPeqBandEditor::Commit(int row, Box box)
{
    LEdit* edit = BoxControl(row, box);
    if (!edit)
        return;
    Band& band = bands[static_cast<std::size_t>(row)];
    const QString typed = edit->text();
    std::optional<int> accepted;
    QString* shown = nullptr;
    switch (box) {
    case Box::Frequency:
        accepted = ParseFrequencyEntry(typed);
        band.frequencyPosition = accepted.value_or(band.frequencyPosition);
        band.frequencyText = StandardFrequencyText(band);
        shown = &band.frequencyText;
        break;
    case Box::Q:
        accepted = ParseQEntry(typed);
        band.qIndex = accepted.value_or(band.qIndex);
        band.qText = kind.qText(band.qIndex);
        shown = &band.qText;
        break;
    case Box::Gain:
        accepted = kind.gainEntry(typed);
        band.gainPosition = accepted.value_or(band.gainPosition);
        band.gainText = StandardGainText(band);
        shown = &band.gainText;
        break;
    }
    edit->setText(*shown);
    if (!accepted)
        edit->end(false);
    Touch(row);
    Change();
}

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
    for (int row = 0; row < static_cast<int>(rowControls.size()); ++row) {
        bands[static_cast<std::size_t>(row)].buttonColor = value;
        PaintBypassButton(row);
    }
    RePaint();
}

void LPeqBandEditor::resizeEvent(QResizeEvent* event)
{
    LGroupBox::resizeEvent(event);
    RePaint();
}

void LPeqBandEditor::showEvent(QShowEvent* event)
{
    LGroupBox::showEvent(event);
    RePaint();
}

void LPeqBandEditor::RePaint()
{
    const BandLayoutInput input{width(), height(), channelNumber, topBottomSpace, titleVisable, updownVisable};
    if (lastLayout == input)
        return;
    lastLayout = input;
    SyncRowControls();
    for (int row = 0; row < channelNumber; ++row) {
        const BandRowGeometry geometry = BandRowAt(input, row);
        const RowControls& controls = rowControls[static_cast<std::size_t>(row)];
        controls.number->setGeometry(geometry.number);
        controls.frequency->setGeometry(geometry.frequency);
        controls.q->setGeometry(geometry.q);
        controls.gain->setGeometry(geometry.gain);
        controls.type->setGeometry(geometry.type);
        controls.bypass->setGeometry(geometry.bypass);
    }
}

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
    edit->setAlignment(Qt::AlignCenter);
    edit->SetFontColor(bands[static_cast<std::size_t>(row)].textColor);
    if (editBackColor)
        edit->SetColor(*editBackColor);
    edit->OnKeyDown = [this, row, box](QObject*, int& key, Qt::KeyboardModifiers) {
        if (IsEnterKey(key))
            Commit(row, box);
    };
    edit->OnExit = [this, row, box](QObject*) { Commit(row, box); };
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
    controls.number->SetFontSize(NumberFontSize);
    controls.number->SetFontColor(NumberColor(row));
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

    controls.bypass = new LBitmapButton(this);
    SetTag(controls.bypass, row);
    controls.bypass->SetFamily(ButtonFamily::Bypass);
    controls.bypass->SetCaption(bypassCaption);
    controls.bypass->OnClick = [this, row](QObject*) {
        Touch(row);
        Band& band = bands[static_cast<std::size_t>(row)];
        band.bypass = !band.bypass;
        band.buttonColor = band.bypass ? std::optional<TColor>(BypassedColor) : bypassBackColor;
        PaintBypassButton(row);
        Change();
    };
    controls.bypass->show();

    rowControls.push_back(controls);
    ShowBand(row);
    PaintBypassButton(row);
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
    controls.bypass->OnClick = nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*>{controls.number, controls.frequency, controls.q, controls.gain,
                                                           controls.type, controls.bypass}) {
        widget->hide();
        widget->deleteLater();
    }
}

LLabel* LPeqBandEditor::NumberLabel(int row) const
{
    const RowControls* controls = Controls(row);
    return controls ? controls->number : nullptr;
}

LEdit* LPeqBandEditor::FrequencyBox(int row) const
{
    return BoxControl(row, Box::Frequency);
}

LEdit* LPeqBandEditor::QBox(int row) const
{
    return BoxControl(row, Box::Q);
}

LEdit* LPeqBandEditor::GainBox(int row) const
{
    return BoxControl(row, Box::Gain);
}

LComboBox* LPeqBandEditor::TypeList(int row) const
{
    const RowControls* controls = Controls(row);
    return controls ? controls->type : nullptr;
}

LBitmapButton* LPeqBandEditor::BypassButton(int row) const
{
    const RowControls* controls = Controls(row);
    return controls ? controls->bypass : nullptr;
}
