#pragma once

#include "protocol/CommandCode.h"
#include "protocol/LCmd.h"
#include "protocol/LComm.h"

#include "simulator/Device.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

// What crossed the serial line in one exchange, as the simulated processor recorded it.
struct WireExchange {
    // Every byte of the frames in both directions, answers repeated as often as they were sent.
    std::size_t bytes = 0;
    // When the frame that ends the exchange arrived.
    std::chrono::steady_clock::time_point end;
};

// The frames from the start of the record up to and including the first keep-alive, which ends
// a read-out and a unit upload alike; nothing while no keep-alive has arrived.
inline std::optional<WireExchange> ExchangeUpToKeepAlive(const std::vector<zpt550sim::ReceivedFrame>& record)
{
    WireExchange exchange;
    for (const zpt550sim::ReceivedFrame& frame : record) {
        exchange.bytes += frame.bytes.size() + frame.answeredBytes;
        if (frame.wellFormed && LCmd(frame.bytes, LCmd::ModeFrame).GetCode() == CommandCode::CM_MCS_KEEP_ALIVE) {
            exchange.end = frame.time;
            return exchange;
        }
    }
    return std::nullopt;
}

// The time the bytes need on the serial line, 8N1: a start bit, eight data bits and a stop bit.
inline double WireSeconds(std::size_t bytes)
{
    constexpr double BitsPerByte = 10;
    return static_cast<double>(bytes) * BitsPerByte / LComm::LinkBaudRate;
}
