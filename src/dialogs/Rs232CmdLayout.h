#pragma once

#include <QRect>
#include <QSize>

// Where the control-code builder puts its controls (both languages).
namespace Rs232CmdLayout {

inline constexpr QSize Client{392, 405};

inline constexpr QRect Command{16, 16, 360, 104};
inline constexpr QRect Parameter{16, 136, 360, 136};
// Inside a group: the caption column and the list column of row r (0 the first).
inline constexpr int RowTop = 32;
inline constexpr int RowPitch = 32;
inline constexpr int RowHeight = 24;
inline constexpr int LabelLeft = 8;
inline constexpr int LabelWidth = 88;
inline constexpr int ListLeft = 104;
inline constexpr int ListWidth = 240;

constexpr QRect LabelAt(int row)
{
    return {LabelLeft, RowTop + row * RowPitch, LabelWidth, RowHeight};
}

constexpr QRect ListAt(int row)
{
    return {ListLeft, RowTop + row * RowPitch, ListWidth, RowHeight};
}

// The input grid covers the lists of rows V2 and V3; its boxes in two lines of four.
inline constexpr QRect Matrix{ListLeft, RowTop + RowPitch - 4, ListWidth, RowPitch + RowHeight + 8};
inline constexpr int BoxLeft = 8;
inline constexpr int BoxTop = 4;
inline constexpr int BoxPitchX = 56;
inline constexpr int BoxPitchY = 32;
inline constexpr QSize BoxSize{56, 24};

inline constexpr QRect RemoteCaption{16, 296, 360, 24};
inline constexpr QRect RemoteCode{72, 328, 248, 32};

} // namespace Rs232CmdLayout
