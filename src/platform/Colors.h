#pragma once

#include "platform/core/TColor.h"

#include <QColor>

// The editor's own palette (see the look of the windows) for the system colours.
namespace Palette {
inline const QColor WindowBackground{0x1d, 0x20, 0x23};
inline const QColor Panel{0x27, 0x2b, 0x30};
inline const QColor PanelBorder{0x3a, 0x40, 0x47};
inline const QColor PanelTitle{0xc8, 0xcc, 0xd0};
inline const QColor Text{0xe4, 0xe6, 0xe8};
inline const QColor SecondaryText{0x9a, 0xa1, 0xa8};
inline const QColor DisabledText{0x5d, 0x64, 0x6b};
inline const QColor EditBackground{0x14, 0x17, 0x1a};
inline const QColor Focus{0x3d, 0x8b, 0xfd};
} // namespace Palette

// A table colour (0x00BBGGRR) or a system colour as a QColor.
QColor ToQColor(TColor color);
// The table colour of a QColor; its alpha is dropped.
TColor ToTColor(const QColor& color);
