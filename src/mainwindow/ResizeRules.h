#pragma once

#include "pages/ResizeRule.h"

#include <vector>

// How the main window spreads extra size over its controls: the rules of the frame's controls,
// then those of each page.
const std::vector<ResizeRule>& HeightRules();
const std::vector<ResizeRule>& WidthRules();
