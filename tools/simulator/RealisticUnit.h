#pragma once

#include "simulator/UnitImage.h"

namespace zpt550sim {

// A processor set up for a conference room: every EQ band of every channel and of the effect
// bus boosts or cuts, every input and output has both cut filters on, with slopes of every
// family, the channels carry their room names, and two input pairs and one output pair are
// linked (members hold their leader's settings, as a link made in the editor leaves them).
// The read-out, the refresh and the curve work cost what they cost on a real installation,
// not what a flat factory unit costs. Room 1 holds the same kind of settings with every band and
// cut moved, so reading it after room 0 changes every curve, as reading a new room's unit does.
UnitImage RealisticUnitImage(int room = 0);

} // namespace zpt550sim
