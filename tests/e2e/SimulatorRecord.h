#pragma once

#include "protocol/LCmd.h"

#include "simulator/Device.h"

#include <vector>

// Every frame the simulated processor received, oldest first.
inline std::vector<BSTM> FramesReceivedBy(const zpt550sim::Device& device)
{
    std::vector<BSTM> frames;
    for (const zpt550sim::ReceivedFrame& received : device.ReceivedFrames())
        frames.push_back(received.bytes);
    return frames;
}
