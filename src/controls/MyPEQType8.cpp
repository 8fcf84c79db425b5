/*
 * Builds the host band editor from the shared nine-type editor description.
 */
#include "controls/MyPEQType8.h"

#include "controls/BandEditorKinds.h"

TMyPEQType8::TMyPEQType8(QWidget* parent) : LPeqBandEditor(Type8EditorKind(), parent) {}
