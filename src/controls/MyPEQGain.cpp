/*
 * Builds the host band editor from the shared gain editor description.
 */
#include "controls/MyPEQGain.h"

#include "controls/BandEditorKinds.h"

TMyPEQGain::TMyPEQGain(QWidget* parent) : LPeqBandEditor(GainEditorKind(), parent) {}
