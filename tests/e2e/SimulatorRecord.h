#pragma once

#include "protocol/CommandCode.h"
#include "protocol/LCmd.h"

#include "simulator/Device.h"

#include <cstdint>
#include <vector>

// One request the simulated processor received: its code and payload.
struct ReceivedRequest {
    std::uint8_t code;
    BSTM payload;
    bool operator==(const ReceivedRequest&) const = default;
};

// Every frame the simulated processor received, oldest first.
inline std::vector<BSTM> FramesReceivedBy(const zpt550sim::Device& device)
{
    std::vector<BSTM> frames;
    for (const zpt550sim::ReceivedFrame& received : device.ReceivedFrames())
        frames.push_back(received.bytes);
    return frames;
}

// The requests among the frames, in order; a frame repeated at once (a resend) counts once.
inline std::vector<ReceivedRequest> RequestsIn(const std::vector<BSTM>& frames)
{
    std::vector<ReceivedRequest> requests;
    for (const BSTM& frame : frames) {
        const LCmd command(frame, LCmd::ModeFrame);
        const ReceivedRequest request{command.GetCode(), command.GetPayload()};
        if (requests.empty() || !(requests.back() == request))
            requests.push_back(request);
    }
    return requests;
}

// The read-out over a serial or network link, from the probe to the keep-alive that ends it.
inline std::vector<ReceivedRequest> ReadOutRequests()
{
    namespace Code = CommandCode;
    std::vector<ReceivedRequest> requests = {{Code::CM_MCS_CONNECT, {}},
                                             {Code::CM_MCS_IDENTITY, {}},
                                             {Code::CM_MCS_LOCK_STATUS, {}},
                                             {Code::CM_MCS_PRESET_FLAGS, {}},
                                             {Code::CM_MCS_CURRENT_PRESET, {}}};
    for (std::uint8_t k = 0; k < 21; ++k)
        requests.push_back({Code::CM_MCS_READ_PRESET_NAME, {k}});
    requests.push_back({Code::CM_MCS_GROUP_TABLE, {0}});
    for (std::uint8_t k = 0; k < 26; ++k)
        requests.push_back({Code::CM_MCS_READ_IMAGE, {k}});
    requests.push_back({Code::CM_MCS_KEEP_ALIVE, {}});
    return requests;
}
