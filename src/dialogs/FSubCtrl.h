#pragma once

// The sub-group volume dialog shares its implementation with its sibling.
#include "dialogs/GroupVolumeDialog.h"
