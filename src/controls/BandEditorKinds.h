#pragma once

#include "controls/LPeqBandEditor.h"

// The members of the band editor family that hosts may place beside the main window's own.
BandEditorKind GainEditorKind();
BandEditorKind HpLpEditorKind();
BandEditorKind Type8EditorKind();
BandEditorKind PlainEditorKind();
