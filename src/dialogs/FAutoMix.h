#pragma once

// The automatic-mixer dialog shares its implementation with its sibling.
#include "dialogs/MixGateDialog.h"
