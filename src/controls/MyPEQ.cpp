/*
 * Builds the plain host band editor from the shared plain editor description.
 */
#include "controls/MyPEQ.h"

#include "controls/BandEditorKinds.h"

TMyPEQ::TMyPEQ(QWidget* parent) : LPeqBandEditor(PlainEditorKind(), parent) {}
