#pragma once

#include "pages/TypedEntry.h"

// What a delay box accepts when a delay is typed into it: a number in the display unit (0 ms,
// 1 metres, 2 feet), its unit spelling allowed, becoming samples at 48 kHz.
TypedEntryField DelayEntry(int unit);
