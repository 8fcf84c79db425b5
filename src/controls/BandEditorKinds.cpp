/*
 * Builds the band editor kinds in layers. The gain and type-8 kinds start from the shared
 * fifty-row base, the HP/LP kind from the gain kind, and the plain kind from the HP/LP kind. Each
 * sets only what differs, so the order of building matters: the plain kind still carries the gain
 * kind's gainText and the HP/LP kind's two steps per dB and half-dB rounding.
 */
#include "controls/BandEditorKinds.h"

#include "controls/BandEntry.h"
#include "protocol/EditorConstants.h"

namespace {

// Each caption is padded to twelve characters, the same width as the bypass caption.
const std::vector<QString> FiveTypeCaptions = {
    " Peak       ", " Low Shelf  ", " High Shelf ", " Low Cut    ", " High Cut   ",
};

const std::vector<QString> NineTypeCaptions = {
    " Peak       ", " Low Shelf  ", " High Shelf ", " HPF -6dB   ", " HPF -12dB  ",
    " LPF -6dB   ", " LPF -12dB  ", " Allpass 1  ", " Allpass 2  ",
};

const std::vector<TColor> FifteenRowColors = {
    clRed,  clYellow, clFuchsia, clAqua, clLime,   clBlue, 0xF0CAA6, clPurple,
    clTeal, clMaroon, 0xF0FBFF,  clOlive, clGray, clSilver, clBlack,
};

// This list is copied from the first ten entries of FifteenRowColors during static initialization,
// which follows definition order in this file. FifteenRowColors must therefore stay defined above
// it.
const std::vector<TColor> TenRowColors(FifteenRowColors.begin(), FifteenRowColors.begin() + 10);

// Fifty rows in tenths of a dB with the shared marker colours; the rows start on the second type
// with the window's colour behind the boxes and show their index until a frequency is set.
BandEditorKind FiftyRowKind(std::vector<QString> typeCaptions)
{
    BandEditorKind kind;
    kind.rowCount = 50;
    kind.typeCaptions = std::move(typeCaptions);
    kind.bypassCaption = "   BYPASS   ";
    kind.numberColors.assign(EditorConstants::BandMarkerColors.begin(), EditorConstants::BandMarkerColors.end());
    kind.initialType = 1;
    kind.initialBackColor = clWindow;
    kind.rowIndexFrequencyTexts = true;
    kind.gainStepsPerDb = 10;
    kind.qText = BandQText;
    kind.gainEntry = ParseTenthsGainEntry;
    return kind;
}

} // namespace

BandEditorKind GainEditorKind()
{
    BandEditorKind kind = FiftyRowKind(FiveTypeCaptions);
    kind.frequencyPosition = ThreeDigitFrequencyPositionOfHertz;
    kind.roundedGainPosition = RoundedTenthsGainPosition;
    kind.gainText = GeneralGainText;
    return kind;
}

BandEditorKind HpLpEditorKind()
{
    BandEditorKind kind = GainEditorKind();
    // There are fifteen rows, one colour each, with gain in half-dB steps. HalfDbGainPosition
    // truncates 3.5 dB times 2 to position 7.
    kind.rowCount = 15;
    kind.numberColors = FifteenRowColors;
    kind.rowIndexFrequencyTexts = false;
    kind.channelNumberRunsChange = false;
    kind.gainStepsPerDb = 2;
    kind.singlePrecisionArguments = true;
    kind.roundedGainPosition = HalfDbGainPosition;
    kind.gainEntry = ParseHalfDbGainEntry;
    return kind;
}

BandEditorKind Type8EditorKind()
{
    BandEditorKind kind = FiftyRowKind(NineTypeCaptions);
    // Negative gains are not rounded away from zero here. For -0.875 dB the hundredths are -87,
    // the tenths -8 and the dropped digit -7. The gain kind rounds this to -9; this kind keeps -8.
    kind.frequencyPosition = FrequencyPositionOfHertz;
    kind.roundedGainPosition = PositiveRoundedTenthsGainPosition;
    kind.gainText = BandGainText;
    return kind;
}

BandEditorKind PlainEditorKind()
{
    BandEditorKind kind = HpLpEditorKind();
    // The plain kind replaces the colours with the ten-entry list while keeping the fifteen rows
    // it inherits.
    kind.builtSize = {490, 220};
    kind.typeCaptions = {"Peak", "Low Shelf", "High Shelf"};
    kind.bypassCaption = "ByPass";
    kind.numberColors = TenRowColors;
    // It has no colour properties.
    kind.initialBackColor.reset();
    // The Q starts on table entry 20, and QOfIndex reads it from QValueTable.
    kind.initialQIndex = 20;
    kind.singlePrecisionQ = true;
    kind.qSetterRunsChange = false;
    kind.spinRows = true;
    kind.headerCaptions = {"EQ", "Frequency", "Q", "Gain", "Type"};
    kind.frequencyPosition = GeneralFrequencyPositionOfHertz;
    kind.gainEntry = ParsePlainHalfDbGainEntry;
    kind.frequencyEntry = ParsePlainFrequencyEntry;
    kind.qEntry = ParsePlainQEntry;
    return kind;
}
