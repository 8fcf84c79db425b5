/*
 * Test helpers that build command frames addressed to device ID 1, turn text into payload bytes,
 * and run a command through Device::HandleFrame, decoding every outgoing frame. Ask expects
 * exactly one reply. When there is none it returns a default Frame, so the test goes on after the
 * failed expectation.
 */
#pragma once

#include "simulator/Device.h"
#include "simulator/Frame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace simtest {

using zpt550sim::Bytes;

inline Bytes Command(std::uint8_t code, std::initializer_list<std::uint8_t> payload = {})
{
    return zpt550sim::EncodeCommand(1, code, Bytes(payload));
}

inline Bytes Command(std::uint8_t code, const Bytes& payload) { return zpt550sim::EncodeCommand(1, code, payload); }

inline Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

inline Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Every frame the device writes back for one command, decoded; fails on anything not a frame.
inline std::vector<zpt550sim::Frame> Replies(zpt550sim::Device& device, const Bytes& command)
{
    std::vector<zpt550sim::Frame> frames;
    for (const zpt550sim::Outgoing& out : device.HandleFrame(command)) {
        const zpt550sim::DecodedFrame decoded = zpt550sim::DecodeFrame(out.bytes);
        EXPECT_EQ(decoded.error, zpt550sim::FrameError::None);
        // An outgoing entry sent several times yields that many copies of its decoded frame.
        frames.insert(frames.end(), out.repeat, decoded.frame);
    }
    return frames;
}

// The single reply to a command.
inline zpt550sim::Frame Ask(zpt550sim::Device& device, const Bytes& command)
{
    const std::vector<zpt550sim::Frame> frames = Replies(device, command);
    EXPECT_EQ(frames.size(), 1U);
    return frames.empty() ? zpt550sim::Frame{} : frames.front();
}

} // namespace simtest
