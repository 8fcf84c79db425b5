#pragma once

#include "pages/ChannelNames.h"

#include <QString>

#include <array>

class QWidget;

// The shared input page (suffix "InA") and output page (suffix "Out1"): every control that shows
// one channel of the side, and the band editors of all eight channels of the side, each on its
// own panel. Controls get their names and Tags; the editors' handlers are attached by the window.
enum class ChannelSide { Input, Output };

// The control suffixes of the pages after the sixteen channel pages, page 16 on.
inline constexpr std::array<const char*, 6> BlockPageSuffixes{"Comp", "Delay", "Eff", "Matrix", "Gate", "Gain"};

// The suffix of the shared page of a side.
QString SharedPageSuffix(ChannelSide side);

void BuildSharedChannelPage(QWidget& parameterBox, ChannelSide side);

// Brings a channel's band-editor panel to the front of its page and hides the side's others.
void ShowBandEditorPanel(QWidget& panel);

// The effect bus's EQ on its own page (suffix "Eff"): the band sliders and its band editor.
void BuildEffectBusEqualiser(QWidget& parameterBox);
