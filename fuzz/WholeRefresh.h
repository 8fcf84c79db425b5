#pragma once

#include "mainwindow/TfmMain.h"

#include <cstdint>
#include <span>

// One input of the whole-refresh fuzz target: the model and the window back to the defaults, the
// bytes as a processor's read-out delivers them (the group-control table, then the preset stream
// in chunks, zero-filled when short) into the model, then the whole window refreshed from it.
void RefreshFromReadOutBytes(TfmMain& main, std::span<const std::uint8_t> bytes);
