#pragma once

#include <QRect>
#include <QSize>

// The two channel-name dialogs: one name, and the list of all seventeen.
namespace ChannelNameLayout {

inline constexpr QSize NameClient{240, 148};
inline constexpr QRect NameHeading{16, 16, 208, 20};
inline constexpr QRect NameChannel{16, 56, 56, 24};
inline constexpr QRect NameEdit{80, 56, 144, 24};
inline constexpr QRect NameOk{32, 104, 80, 28};
inline constexpr QRect NameCancel{128, 104, 80, 28};

inline constexpr QSize ListClient{360, 313};
inline constexpr QRect ListInputs{8, 8, 168, 256};
inline constexpr QRect ListOutputs{184, 8, 168, 256};
// Row i of a group: its caption and its box.
inline constexpr int ListRowTop = 24;
inline constexpr int ListRowStep = 28;
inline constexpr int ListRowHeight = 24;
inline constexpr int ListCaptionLeft = 8;
inline constexpr int ListCaptionWidth = 40;
inline constexpr int ListEditLeft = 56;
inline constexpr int ListEditWidth = 104;
// The effect bus's caption lies right of the input group's visible width.
inline constexpr int ListEffectCaptionLeft = 176;
inline constexpr QRect ListOk{88, 272, 80, 28};
inline constexpr QRect ListCancel{192, 272, 80, 28};

constexpr QRect ListCaption(int row)
{
    return {ListCaptionLeft, ListRowTop + row * ListRowStep, ListCaptionWidth, ListRowHeight};
}

constexpr QRect ListEdit(int row)
{
    return {ListEditLeft, ListRowTop + row * ListRowStep, ListEditWidth, ListRowHeight};
}

} // namespace ChannelNameLayout
