#pragma once

// The camera-tracking dialog shares its implementation with its sibling.
#include "dialogs/MixGateDialog.h"
