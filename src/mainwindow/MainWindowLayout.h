#pragma once

#include <QRect>
#include <QSize>

// Where the frame of the main window puts its parts, in pixels, in the client area below the
// menu bar. The window's design size is 1126 x 725; the pages fill rzgMain.
namespace MainWindowLayout {

inline constexpr QSize DesignSize{1126, 725};

// The row of page buttons and the link button.
inline constexpr QRect Function{5, 2, 1115, 40};
inline constexpr int PageButtonLeft = 8;
inline constexpr int PageButtonTop = 6;
inline constexpr int PageButtonWidth = 44;
inline constexpr int PageButtonStep = 47;
inline constexpr int PageButtonHeight = 28;
inline constexpr QRect LinkButton{1052, 6, 56, 28};

// The page container and, inside it, each page's response box and parameter box.
inline constexpr QRect Main{5, 44, 1112, 629};
inline constexpr QRect ResponseBox{0, 0, 1112, 284};
inline constexpr QRect ParameterBox{20, 292, 1072, 282};

// The response plots inside their boxes: one per channel and the effect bus, and the two
// gain overviews side by side.
inline constexpr QRect ChannelPlot{21, 22, 1070, 255};
inline constexpr QRect GainInPlot{16, 22, 530, 255};
inline constexpr QRect GainOutPlot{550, 22, 530, 255};

// The transfer-curve plots of the compressor and gate pages.
inline constexpr QRect TransferPlot{64, 22, 587, 230};

// The preset box at the bottom and what it holds.
inline constexpr QRect Preset{10, 624, 1100, 48};
inline constexpr QRect PresetNumberCaption{16, 14, 64, 20};
inline constexpr QRect PresetNumber{84, 14, 48, 20};
inline constexpr QRect PresetNameCaption{152, 14, 56, 20};
inline constexpr QRect PresetName{212, 14, 160, 20};
inline constexpr QRect StoreButton{392, 10, 88, 28};
inline constexpr QRect RecallButton{496, 10, 88, 28};
inline constexpr QRect DeviceIdLabel{984, 14, 100, 20};

// The client area that holds all of the above; in a window smaller than the design size the client
// scrolls. The design size is the outer size, so the client is smaller by the window's frame.
inline constexpr QSize ClientSize{Function.right() + 1, Preset.bottom() + 8};

} // namespace MainWindowLayout
