#pragma once

#include "controls/BandEditorLayout.h"
#include "controls/BandEntry.h"
#include "platform/ControlEvents.h"
#include "platform/LGroupBox.h"
#include "platform/core/TColor.h"

#include <QSize>

#include <array>
#include <optional>
#include <vector>

class LBitmapButton;
class LCheckBox;
class LComboBox;
class LEdit;
class LLabel;
class LUpDown;

// How the members of the band editor family differ from one another.
struct BandEditorKind {
    int rowCount = 50;                  // rows that exist; ChannelNumber of them are in use
    QSize builtSize{490, 420};
    std::vector<QString> typeCaptions;  // built-in band-type captions, in list order
    QString bypassCaption;
    std::vector<TColor> numberColors;   // by row, repeated when there are more rows
    int initialType = 0;
    // EditBackColor and BypassBackColor of a new editor; none reads as black and leaves the rows
    // in the look's own colours.
    std::optional<TColor> initialBackColor;
    bool rowIndexFrequencyTexts = false; // a new row shows its index until a frequency is set
    bool channelNumberRunsChange = true;
    int initialQIndex = 0;
    bool singlePrecisionQ = false;      // GetQValue gives the table value as a float holds it
    bool qSetterRunsChange = true;
    // Rows with spin buttons over the value boxes and a bypass check box, number labels painted
    // in their colour, and a header of these captions; otherwise bypass buttons and no header.
    bool spinRows = false;
    std::vector<QString> headerCaptions;
    int gainStepsPerDb = 10;            // 10: tenths of a dB; 2: half decibels
    bool singlePrecisionArguments = false; // the owner's values pass through float first
    int (*frequencyPosition)(double hertz) = nullptr;
    int (*roundedGainPosition)(double decibels) = nullptr; // SetEqParamValue's gain rounding
    QString (*gainText)(double decibels) = nullptr;
    QString (*qText)(int index) = nullptr;
    std::optional<int> (*gainEntry)(const QString& text) = nullptr;
    std::optional<int> (*frequencyEntry)(const QString& text) = ParseFrequencyEntry;
    std::optional<int> (*qEntry)(const QString& text) = ParseQEntry;
};

// The parametric-EQ band editor: a group box with one row per band (number, frequency, Q and gain
// boxes, a band-type list and a bypass button). It keeps every band as integer positions, checks
// typed text, and reports every committed change through OnChange; it talks to no device and
// draws no curves. Rows are controls only while they are in use, and only once the editor has
// shown or its controls were asked for: a window may hold many editors and show few.
class LPeqBandEditor : public LGroupBox {
    Q_OBJECT
public:
    LPeqBandEditor(BandEditorKind kind, QWidget* parent);
    ~LPeqBandEditor() override;

    // Row arguments count from 0. A row outside the editor is ignored (getters give 0).
    double GetFreqValue(int row) const;
    double GetGainValue(int row) const;
    double GetQValue(int row) const;
    int GetTypeValue(int row) const;
    bool GetBypassValue(int row) const;

    // Each setter below runs Change once.
    void SetEqParamValue(int row, double hertz, double qIndex, double decibels, int type, bool bypass);
    void SetFreqValue(int row, double hertz);
    void SetGainValue(int row, double decibels);
    void SetQValue(int row, double qIndex);
    // A type outside the type list keeps the band's type.
    void SetTypeValue(int row, int type);
    void SetBypassValue(int row, bool bypass);

    int GetNowIndex() const { return nowIndex; }
    // Moves the highlight; -1 only removes it, and a row not in use is remembered but not lit.
    void SetNowIndex(int row);
    // Text colour of a row's three boxes; rows not in use are left alone.
    void SetColor(int row, TColor color);

    // Captions take effect at ChangeLanguage, which refills the type lists keeping their choice.
    void SetEqTypeString(const QString& text, int index);
    void SetBypassString(const QString& text);
    void ChangeLanguage();

    // Lays the rows out again when the size or a layout setting changed since the last time.
    void RePaint();
    // Recolours the bypass buttons from their flags and runs OnChange; nothing without a handler.
    virtual void Change();

    void SetUpdownVisable(bool value);
    bool GetUpdownVisable() const { return updownVisable; }
    void SetTitleVisable(bool value);
    bool GetTitleVisable() const { return titleVisable; }
    void SetTopBottomSpace(int value);
    int GetTopBottomSpace() const { return topBottomSpace; }
    // Held to 1..the editor's row count; a new value runs Change.
    void SetChannelNumber(int value);
    int GetChannelNumber() const { return channelNumber; }
    void SetLabelColor(TColor value);
    TColor GetLabelColor() const { return labelColor; }
    void SetEditBackColor(TColor value);
    TColor GetEditBackColor() const { return editBackColor.value_or(clBlack); }
    void SetBypassBackColor(TColor value);
    TColor GetBypassBackColor() const { return bypassBackColor.value_or(clBlack); }

    NotifyEvent OnChange;
    // A value box was pressed; the row is already the current one. The sender is the editor.
    MouseEvent OnEditMouseDown;
    // The wheel over a type list; the sender is the list, whose Tag is its row.
    MouseWheelEvent OnPeqTypeMouseWheel;

    // A row's controls while it is in use; null otherwise. Asking makes the rows of an editor
    // not yet shown.
    LLabel* NumberLabel(int row);
    LEdit* FrequencyBox(int row);
    LEdit* QBox(int row);
    LEdit* GainBox(int row);
    LComboBox* TypeList(int row);
    LBitmapButton* BypassButton(int row);
    LCheckBox* BypassCheckBox(int row);
    LUpDown* FrequencySpin(int row);
    LUpDown* QSpin(int row);
    LUpDown* GainSpin(int row);
    // The header captions' labels, in column order; none where the kind has no header.
    const std::vector<LLabel*>& HeaderLabels() const { return headerLabels; }

    static constexpr TColor HighlightColor = 0x00B000;
    static constexpr TColor BypassedColor = 0x8080FF;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Box { Frequency, Q, Gain };

    // One band as the editor keeps it, with what its controls show.
    struct Band {
        int frequencyPosition = 0;
        int gainPosition = 0;
        int qIndex = 0;
        int type = 0;
        bool bypass = false;
        QString frequencyText;
        QString qText;
        QString gainText;
        TColor textColor = 0;
        std::optional<TColor> buttonColor; // none: the button's own look
    };
    struct RowControls {
        LLabel* number = nullptr;
        LEdit* frequency = nullptr;
        LEdit* q = nullptr;
        LEdit* gain = nullptr;
        LComboBox* type = nullptr;
        LBitmapButton* bypass = nullptr;   // or, on spin rows, the check box
        LCheckBox* bypassCheck = nullptr;
        std::array<LUpDown*, 3> spins{}; // frequency, Q, gain; on spin rows only
    };

    TColor NumberColor(int row) const;
    bool IsRow(int row) const;
    bool InUse(int row) const;
    const RowControls* Controls(int row) const;
    double Argument(double value) const;
    double GainOfPosition(int position) const;
    QString StandardFrequencyText(const Band& band) const;
    QString StandardGainText(const Band& band) const;

    void SetFrequencyFromHertz(int row, double hertz);
    void SetQFromArgument(int row, double qIndex);
    void ShowBand(int row);
    void PaintBypassButton(int row);
    void Touch(int row);
    void Commit(int row, Box box, bool leaving);
    LEdit* BoxControl(int row, Box box) const;
    LUpDown* SpinControl(int row, Box box) const;
    void CreateSpin(int row, Box box);
    void Step(int row, Box box, int position);
    int* Position(int row, Box box);
    QString StandardText(int row, Box box) const;
    static QString& ShownText(Band& band, Box box);
    void ShowStandardText(int row, Box box);
    LBitmapButton* CreateBypassButton(int row);
    void BypassChecked(int row, bool checked);
    LCheckBox* CreateBypassCheckBox(int row);
    static QWidget* BypassControl(const RowControls& controls);

    void MakeRows();
    void KeepRowsInTabOrder();
    void SyncRowControls();
    void CreateRowControls(int row);
    LEdit* CreateValueBox(int row, Box box);
    void DestroyRowControls(RowControls& controls);
    void FillTypeList(LComboBox& list, int selected) const;

    BandEditorKind kind;
    std::vector<Band> bands;
    std::vector<RowControls> rowControls;
    bool rowsMade = false;
    std::vector<QString> typeCaptions;
    QString bypassCaption;
    TColor normalTextColor;

    int nowIndex = 0;
    int lastIndex = 0;
    bool updownVisable = false;
    bool titleVisable = false;
    int topBottomSpace = 15;
    int channelNumber;
    TColor labelColor = clBlack;
    std::optional<TColor> editBackColor;
    std::optional<TColor> bypassBackColor;
    std::optional<BandLayoutInput> lastLayout;
    std::vector<LLabel*> headerLabels;
};
