#pragma once

#include <QRect>
#include <QSize>

// Where the two panel-lock dialogs place their label, password entry and two buttons.
namespace LockDialogLayout {
inline constexpr QSize Client{320, 136};
inline constexpr QRect Label{16, 24, 128, 24};
inline constexpr QRect Entry{152, 24, 120, 24};
inline constexpr QRect LeftButton{56, 88, 96, 28};
inline constexpr QRect RightButton{168, 88, 96, 28};
} // namespace LockDialogLayout
