/*
 * Builds the host band editor from the shared high/low-pass editor description.
 */
#include "controls/MyPEQHpLp.h"

#include "controls/BandEditorKinds.h"

TMyPEQHpLp::TMyPEQHpLp(QWidget* parent) : LPeqBandEditor(HpLpEditorKind(), parent) {}
