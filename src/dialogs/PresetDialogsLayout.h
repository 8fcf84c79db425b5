#pragma once

#include <QRect>
#include <QSize>

// Where the preset lists and the name dialog put their controls.
namespace PresetDialogsLayout {

// The store and recall lists: a heading, the two-column list, Cancel.
inline constexpr QSize ListClient{320, 480};
inline constexpr QRect ListHeading{16, 16, 288, 16};
inline constexpr QRect List{16, 40, 288, 384};
inline constexpr int KeyColumnWidth = 104;
inline constexpr int RowHeight = 24;
inline constexpr QRect ListCancel{112, 440, 96, 24};

// The name dialog: its caption, the preset's key and the name, OK and Cancel.
inline constexpr QSize NameClient{360, 120};
inline constexpr QRect NameHeading{16, 16, 328, 16};
inline constexpr QRect NameKey{16, 40, 64, 24};
inline constexpr QRect NameEdit{88, 40, 256, 24};
inline constexpr QRect NameOk{88, 80, 88, 24};
inline constexpr QRect NameCancel{184, 80, 88, 24};

} // namespace PresetDialogsLayout
