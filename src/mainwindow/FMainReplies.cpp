// Every frame the processor sends, by its reply code, and the acknowledgement states that
// carry multi-step operations from one acknowledgement to the next.

#include "mainwindow/TfmMain.h"

#include "dialogs/FAec.h"
#include "dialogs/FHidData.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FProcess.h"
#include "mainwindow/ReplyCodes.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/TrafficLine.h"

namespace {

namespace Code = CommandCode;

// Reply time-outs of the acknowledged steps.
constexpr int AckStepTimeoutMs = 5000;
constexpr int StoreTimeoutMs = 10000;

// The system block bytes a unit download writes back: all but the first.
constexpr std::uint32_t SystemBlockAddress = 1;
constexpr std::size_t SystemBlockWritten = 18;

} // namespace

FrameUse TfmMain::HandleDeviceReply(const BSTM& frame)
{
    const LCmd reply(frame, LCmd::ModeFrame);
    if (IsFromForeignDevice(reply)) {
        tmComScan.SetEnabled(true);
        return FrameUse::Answer;
    }
    // On USB the editor speaks to whichever processor is plugged in, under its ID.
    if (usbLink)
        SetDeviceId(reply.GetDeviceId());
    const std::optional<std::size_t> minimum = MinimumReplyPayload(reply.GetCode());
    if (minimum && reply.GetPayload().size() < *minimum) {
        TraceLine(ReceivedTrafficLine(QStringLiteral("COM R too short, ignored: "), frame));
        return FrameUse::Answer;
    }
    // A step of an exchange moves on once: a repeated or late reply would start a second
    // chain of requests beside the first. Nor may a repeated acknowledgement or level reply
    // pass for the answer of an exchange's request in flight, or that request, its answer
    // lost, would never be sent again.
    const std::uint8_t code = reply.GetCode();
    const bool stray = AwaitedReply::IsExchangeReply(code)
                           ? !awaitedReply.Take(reply)
                           : AwaitedReply::IsReplyOutsideExchanges(code) && AwaitedReply::AsksForOwnReply(FrameInFlight());
    if (stray) {
        TraceLine(ReceivedTrafficLine(QStringLiteral("COM R not awaited, ignored: "), frame));
        return FrameUse::Stray;
    }
    DispatchReply(reply);
    return FrameUse::Answer;
}

bool TfmMain::IsFromForeignDevice(const LCmd& reply) const
{
    return (serialLink || netLink) && reply.GetDeviceId() != deviceId;
}

void TfmMain::DispatchReply(const LCmd& reply)
{
    const std::span<const std::uint8_t> payload = reply.GetPayload();
    switch (reply.GetCode()) {
    case ReplyCode::Ack: OnAck(); break;
    case ReplyCode::EndParams: OnEndParams(); break;
    case ReplyCode::Probe: OnProbeReply(); break;
    case ReplyCode::Identity:
        if (dialogs.fmNetwork)
            dialogs.fmNetwork->ReportAttempt(true);
        OnIdentityReply(payload);
        break;
    case ReplyCode::CurrentPreset: OnCurrentPresetReply(payload[0]); break;
    case ReplyCode::PresetFlags: OnPresetFlagsReply(payload); break;
    case ReplyCode::ImageChunk: OnImageChunkReply(reply.GetDeviceId(), payload); break;
    case ReplyCode::PresetName: OnPresetNameReply(payload); break;
    case ReplyCode::LockStatus: OnLockStatusReply(payload); break;
    case ReplyCode::PasswordVerdict: OnPasswordVerdict(payload); break;
    case ReplyCode::Levels: ShowLevels(payload); break;
    case ReplyCode::GateLevels: ShowGateLevels(payload); break;
    case ReplyCode::CodecRegister:
        if (dialogs.fmAec)
            dialogs.fmAec->ShowCodecRegister(payload[0]);
        break;
    case ReplyCode::DspRegister: ShowAecReadValue(payload); break;
    case ReplyCode::GroupTable: OnGroupTableReply(payload); break;
    case ReplyCode::DeviceAddress: OnDeviceAddressReply(payload); break;
    case ReplyCode::Eeprom: OnEepromReply(payload); break;
    case ReplyCode::SlotChunk: OnSlotChunkReply(payload); break;
    case ReplyCode::DownloadPart: OnDownloadChunkReply(); break;
    default: break;
    }
}

void TfmMain::OnPasswordVerdict(std::span<const std::uint8_t> payload)
{
    // Byte 0 tells which password the verdict is about; only the panel lock's is asked for.
    if (payload[0] == 0 && dialogs.fmLockPassWord)
        dialogs.fmLockPassWord->SetUnlockResult(payload[1]);
}

bool TfmMain::SetAckState(AckState state)
{
    if (state != AckState::AckIdle && !connected)
        return false;
    ackState = state;
    return true;
}

void TfmMain::OnAck()
{
    const std::uint8_t id = GetDeviceId();
    const AckState state = ackState;
    ackState = AckState::AckIdle;
    switch (state) {
    case AckState::AckIdle:
    case AckState::AckUnlockPrompt:
        if (operation == TransferPresetFile && dialogs.fmProcess)
            dialogs.fmProcess->Advance();
        break;
    case AckState::AckRecall:
        SetLinkTimeout(AckStepTimeoutMs);
        SendCommand(CM_MCS_CMD(id, Code::CM_MCS_READ_IMAGE, 0), true);
        break;
    case AckState::AckStoreName:
        ackState = AckState::AckStorePreset;
        SetLinkTimeout(StoreTimeoutMs);
        SendCommand(CM_MCS_CMD(id, Code::CM_MCS_STORE, static_cast<std::uint32_t>(currentPreset & 0xFF)), true);
        if (dialogs.fmProcess)
            dialogs.fmProcess->SetPosition(1);
        break;
    case AckState::AckStorePreset:
        if (dialogs.fmProcess)
            dialogs.fmProcess->SetToMaximum();
        SendCommand(CM_MCS_CMD(id, Code::CM_MCS_KEEP_ALIVE), false);
        FinishProgress();
        tmInLevelDet.SetEnabled(true);
        break;
    case AckState::AckFactoryReset:
        SetLinkTimeout(AckStepTimeoutMs);
        SendCommand(CM_MCS_MCU_RESET(id), true);
        tmDisconnect.SetEnabled(true);
        break;
    case AckState::AckUploadPreset:
        SetLinkTimeout(AckStepTimeoutMs);
        SendCommand(CM_MCS_CMD(id, Code::CM_MCS_READ_SLOT, 0), true);
        break;
    case AckState::AckDownloadStart:
        ackState = AckState::AckDownloadPresets;
        SendCommand(CM_MCS_WRITE_EEPROM(id, SystemBlockAddress,
                                        std::span(systemBlock).subspan(SystemBlockAddress, SystemBlockWritten)),
                    true);
        break;
    case AckState::AckDownloadPresets:
        DownloadNextPreset();
        break;
    case AckState::AckReread:
        SetLinkTimeout(AckStepTimeoutMs);
        SendCommand(CM_MCS_CMD(id, Code::CM_MCS_PRESET_FLAGS), true);
        break;
    }
}

void TfmMain::OnEndParams()
{
    if (operation != TransferPresetFile)
        return;
    operation = 0;
    SendCommand(CM_MCS_CMD(GetDeviceId(), Code::CM_MCS_KEEP_ALIVE), false);
    FinishProgress();
    ShowLoadedPresetFile();
}

void TfmMain::TraceLine(const QString& line)
{
    if (dialogs.fmHidData)
        dialogs.fmHidData->Sink().Write(line);
}
