#pragma once

#include <optional>

class LUnitControl;

// The channel whose response box and band editor a channel page (0..15) shows: the page's own
// channel when it has a link mask, else the lowest channel of its side whose mask holds it (its
// group's leader); none when no mask holds it.
std::optional<int> ShownChannelOfPage(const LUnitControl& model, int page);
