/*
 * Gives the shortest payload each listed reply code may carry: ImageChunk and SlotChunk need 51
 * bytes, Levels 26, and any code outside the list, such as Ack or Identity, gets no minimum.
 */
#include "mainwindow/ReplyCodes.h"

std::optional<std::size_t> MinimumReplyPayload(std::uint8_t code)
{
    switch (code) {
    case ReplyCode::CurrentPreset: return 1;
    case ReplyCode::PresetFlags: return 21;
    case ReplyCode::ImageChunk: return 51;
    case ReplyCode::DownloadPart: return 1;
    case ReplyCode::SlotChunk: return 51;
    case ReplyCode::PresetName: return 15;
    case ReplyCode::LockStatus: return 6;
    case ReplyCode::PasswordVerdict: return 2;
    case ReplyCode::Levels: return 26;
    case ReplyCode::GateLevels: return 24;
    case ReplyCode::CodecRegister: return 1;
    case ReplyCode::DspRegister: return 2;
    case ReplyCode::GroupTable: return 24;
    case ReplyCode::DeviceAddress: return 4;
    default: return std::nullopt;
    }
}
