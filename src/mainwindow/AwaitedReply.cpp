/*
 * Tracks the single reply a multi-step exchange waits for. OnRequest derives a step from each
 * outgoing request through two code maps. Take accepts a reply only when its code matches the
 * stored step, and for indexed steps its first payload byte too, and clears the step on success.
 * The static checks let callers classify request frames and reply codes without an instance.
 */
#include "mainwindow/AwaitedReply.h"

#include "mainwindow/ReplyCodes.h"
#include "protocol/CommandCode.h"

namespace {

namespace Code = CommandCode;

// The reply code of a request without an index in its answer.
std::optional<std::uint8_t> PlainReplyTo(std::uint8_t requestCode)
{
    switch (requestCode) {
    case Code::CM_MCS_END_PARAMS: return ReplyCode::EndParams;
    case Code::CM_MCS_CONNECT: return ReplyCode::Probe;
    case Code::CM_MCS_IDENTITY: return ReplyCode::Identity;
    case Code::CM_MCS_CURRENT_PRESET: return ReplyCode::CurrentPreset;
    case Code::CM_MCS_READ_EEPROM: return ReplyCode::Eeprom;
    case Code::CM_MCS_PRESET_FLAGS: return ReplyCode::PresetFlags;
    case Code::CM_MCS_LOCK_STATUS: return ReplyCode::LockStatus;
    case Code::CM_MCS_GROUP_TABLE: return ReplyCode::GroupTable;
    case Code::CM_MCS_DEVICE_IP: return ReplyCode::DeviceAddress;
    default: return std::nullopt;
    }
}

// The reply code of a request whose answer names the chunk, part or preset asked for in
// the request's first byte.
std::optional<std::uint8_t> IndexedReplyTo(std::uint8_t requestCode)
{
    switch (requestCode) {
    case Code::CM_MCS_READ_IMAGE: return ReplyCode::ImageChunk;
    case Code::CM_MCS_READ_SLOT: return ReplyCode::SlotChunk;
    case Code::CM_MCS_READ_PRESET_NAME: return ReplyCode::PresetName;
    case Code::CM_MCS_DOWNLOAD: return ReplyCode::DownloadPart;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<AwaitedReply::Step> AwaitedReply::StepOf(const LCmd& request)
{
    const BSTM& payload = request.GetPayload();
    // The plain map is tried first. An indexed request with an empty payload yields no step, since
    // there is no index to await.
    if (const std::optional<std::uint8_t> code = PlainReplyTo(request.GetCode()))
        return Step{*code, std::nullopt};
    if (const std::optional<std::uint8_t> indexed = IndexedReplyTo(request.GetCode()); indexed && !payload.empty())
        return Step{*indexed, payload[0]};
    return std::nullopt;
}

void AwaitedReply::OnRequest(const LCmd& request)
{
    // A new step replaces any awaited one, so only the latest step request's reply is accepted.
    if (std::optional<Step> step = StepOf(request))
        awaited = step;
}

bool AwaitedReply::AsksForOwnReply(const BSTM& requestFrame)
{
    // An empty frame is rejected before it is parsed as an LCmd in frame mode.
    return !requestFrame.empty() && StepOf(LCmd(requestFrame, LCmd::ModeFrame)).has_value();
}

bool AwaitedReply::IsExchangeReply(std::uint8_t replyCode)
{
    // These are exactly the thirteen codes the two maps above produce; a code added to either map
    // belongs here too.
    switch (replyCode) {
    case ReplyCode::EndParams:
    case ReplyCode::Probe:
    case ReplyCode::Identity:
    case ReplyCode::CurrentPreset:
    case ReplyCode::Eeprom:
    case ReplyCode::PresetFlags:
    case ReplyCode::ImageChunk:
    case ReplyCode::DownloadPart:
    case ReplyCode::SlotChunk:
    case ReplyCode::PresetName:
    case ReplyCode::LockStatus:
    case ReplyCode::GroupTable:
    case ReplyCode::DeviceAddress: return true;
    default: return false;
    }
}

bool AwaitedReply::IsReplyOutsideExchanges(std::uint8_t replyCode)
{
    switch (replyCode) {
    case ReplyCode::Ack:
    case ReplyCode::PasswordVerdict:
    case ReplyCode::Levels:
    case ReplyCode::GateLevels:
    case ReplyCode::CodecRegister:
    case ReplyCode::DspRegister: return true;
    default: return false;
    }
}

bool AwaitedReply::Take(const LCmd& reply)
{
    if (!awaited || awaited->code != reply.GetCode())
        return false;
    const BSTM& payload = reply.GetPayload();
    // For an indexed step, the reply's first payload byte must equal the requested index; after a
    // request for chunk 5, a late chunk 4 reply is not taken.
    if (awaited->index && (payload.empty() || payload[0] != *awaited->index))
        return false;
    awaited.reset();
    return true;
}
