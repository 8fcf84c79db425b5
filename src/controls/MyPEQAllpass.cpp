/*
 * Builds the main window's band editor from a description assembled here. The description has 50
 * rows, type captions and marker colours taken from the editor constants, and gain in tenths of a
 * dB. It also supplies the hertz and tenths conversions for positions, texts and typed entries.
 */
#include "controls/MyPEQAllpass.h"

#include "controls/BandEntry.h"
#include "protocol/EditorConstants.h"

namespace {

BandEditorKind AllpassKind()
{
    BandEditorKind kind;
    kind.rowCount = 50;
    const auto& names = EditorConstants::EqTypeNames;
    // The bypass caption's index doubles as the type count, so every name before it is a band
    // type.
    for (int type = 0; type < EditorConstants::EqBypassCaption; ++type)
        kind.typeCaptions.push_back(QString::fromLatin1(names[static_cast<std::size_t>(type)]));
    kind.bypassCaption = QString::fromLatin1(names[EditorConstants::EqBypassCaption]);
    kind.numberColors.assign(EditorConstants::BandMarkerColors.begin(), EditorConstants::BandMarkerColors.end());
    kind.gainStepsPerDb = 10;
    kind.singlePrecisionArguments = false;
    kind.frequencyPosition = FrequencyPositionOfHertz;
    kind.roundedGainPosition = RoundedTenthsGainPosition;
    kind.gainText = BandGainText;
    kind.qText = BandQText;
    kind.gainEntry = ParseTenthsGainEntry;
    return kind;
}

} // namespace

TMyPEQAllpass::TMyPEQAllpass(QWidget* parent) : LPeqBandEditor(AllpassKind(), parent) {}
