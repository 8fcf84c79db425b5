#pragma once

#include "support/EditorFixture.h"
#include "support/ScriptedPeer.h"

#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

#include <algorithm>

// The editor with a serial link open to a scripted far end on a pty pair. The far end
// answers every frame with a reply the editor ignores, so the link keeps flowing while the
// tests hand the editor the replies they mean.
class LinkedEditor : public EditorFixture {
protected:
    // A reply code the editor does not act on.
    static constexpr std::uint8_t IgnoredCode = 0x02;

    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(peer.IsValid());
        StartInDemoMode();
        main->SetComPortName(peer.Path());
        main->OpenSerialLink();
        ASSERT_TRUE(main->HasLink());
        ASSERT_TRUE(main->IsProbing());
    }

    static BSTM Reply(std::uint8_t code, const BSTM& payload = {}, std::uint8_t deviceId = 1)
    {
        return ScriptedPeer::Reply(code, payload, deviceId);
    }
    void Receive(std::uint8_t code, const BSTM& payload = {}) { main->HandleDeviceReply(Reply(code, payload)); }

    // The probe answered: connected, the identity asked for.
    void Connect() { Receive(CommandCode::CM_MCS_CONNECT); }
    // The identity accepted: online, the lock status asked for.
    void GoOnline()
    {
        Connect();
        const std::string identity = "ZPT550 V010";
        Receive(CommandCode::CM_MCS_IDENTITY, BSTM(identity.begin(), identity.end()));
    }
    // The read-out from the lock status on to the current preset, in the processor's order:
    // the panel open, no preset stored, the progress window closed before it shows. The name
    // of preset 1 is asked for next.
    void ReadOutToCurrentPreset(std::uint8_t preset)
    {
        Receive(CommandCode::CM_MCS_LOCK_STATUS, BSTM(6, 0));
        Receive(CommandCode::CM_MCS_PRESET_FLAGS, BSTM(21, 0));
        main->FinishProgress();
        Receive(CommandCode::CM_MCS_CURRENT_PRESET, {preset});
    }
    // The names of presets first + 1 to last + 1, as the read-out asks for them, all blank.
    void AnswerPresetNames(std::uint8_t first, std::uint8_t last)
    {
        for (int index = first; index <= last; ++index) {
            BSTM name(15, ' ');
            name[0] = static_cast<std::uint8_t>(index);
            Receive(CommandCode::CM_MCS_READ_PRESET_NAME, name);
        }
    }

    // One frame the editor wrote.
    struct Sent {
        std::uint8_t deviceId;
        std::uint8_t code;
        BSTM payload;
    };

    // Every frame the editor has written since the mark, in order. A marker command sent
    // last makes sure everything queued before it has gone out.
    std::vector<Sent> SentSince(std::size_t mark)
    {
        const CM_MCS_CMD command(main->GetDeviceId(), CommandCode::CM_MCS_DSP_SUB_CTRL, 0xEE);
        const BSTM marker = command.ToBytes(LCmd::ModeFrame);
        main->SendCommand(command, true);
        std::vector<BSTM> frames;
        WaitFor([&] {
            frames = peer.Received();
            return std::find(frames.begin() + static_cast<std::ptrdiff_t>(std::min(mark, frames.size())), frames.end(),
                             marker) != frames.end();
        });
        std::vector<Sent> sent;
        for (std::size_t i = mark; i < frames.size() && frames[i] != marker; ++i) {
            // A command frame carries the device ID in byte 3; parsing reads a reply's byte 2.
            const LCmd command(frames[i], LCmd::ModeFrame);
            sent.push_back({frames[i].at(3), command.GetCode(), command.GetPayload()});
        }
        return sent;
    }
    // Waits until everything queued so far has gone out; the next frames start at the result.
    std::size_t Mark()
    {
        SentSince(peer.ReceivedCount());
        return peer.ReceivedCount();
    }
    // Hands the editor the reply and returns the one command it answers with.
    Sent AnswerWith(std::uint8_t code, const BSTM& payload)
    {
        const std::size_t mark = Mark();
        Receive(code, payload);
        const std::vector<Sent> sent = SentSince(mark);
        EXPECT_EQ(sent.size(), 1u) << int(code);
        return sent.empty() ? Sent{} : sent[0];
    }

    static std::vector<std::uint8_t> Codes(const std::vector<Sent>& frames)
    {
        std::vector<std::uint8_t> codes;
        for (const Sent& frame : frames)
            codes.push_back(frame.code);
        return codes;
    }

    // Whether the editor has written a frame of the code since the mark.
    bool Wrote(std::uint8_t code, std::size_t mark) const
    {
        const std::vector<BSTM> frames = peer.Received();
        return std::any_of(frames.begin() + static_cast<std::ptrdiff_t>(std::min(mark, frames.size())), frames.end(),
                           [code](const BSTM& frame) { return frame.size() > 5 && frame[5] == code; });
    }

    ScriptedPeer peer{[](const BSTM&) { return std::vector<BSTM>{ScriptedPeer::Reply(IgnoredCode, {})}; }};
};
