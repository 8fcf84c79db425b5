#pragma once

#include <cstdint>

// A colour as the editor's tables give it: 0x00BBGGRR, red in the low byte.
// A high byte of 0xFF names a system colour of the window palette instead.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;

// System colours: resolved against the editor's own palette when drawn.
inline constexpr TColor clBackground = 0xFF000001;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;

constexpr bool IsSystemColor(TColor color)
{
    return (color >> 24) == 0xFF;
}

constexpr int RedOf(TColor color)
{
    return static_cast<int>(color & 0xFF);
}

constexpr int GreenOf(TColor color)
{
    return static_cast<int>((color >> 8) & 0xFF);
}

constexpr int BlueOf(TColor color)
{
    return static_cast<int>((color >> 16) & 0xFF);
}
