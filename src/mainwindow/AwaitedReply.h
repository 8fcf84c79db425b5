#pragma once

#include "protocol/LCmd.h"

#include <cstdint>
#include <optional>

// The one reply a multi-step exchange (the connect exchange and read-out, recall's read-back,
// the unit transfers, a preset file's end) waits for next. Each request of such an exchange
// names the reply that moves it on: its code, and its index where the reply carries one.
// A reply of an exchange's codes that is not the awaited one is a repeat of a step already
// taken or a late answer; taking it would start a second chain of requests beside the first.
class AwaitedReply {
public:
    // A request that is a step of an exchange makes its reply the awaited one; any other
    // request leaves the awaited reply as it is.
    void OnRequest(const LCmd& request);
    // Whether only an awaited reply may be taken for the code.
    static bool IsExchangeReply(std::uint8_t replyCode);
    // Whether the window acts on replies of the code outside every exchange (acknowledgements,
    // levels, registers, the password verdict).
    static bool IsReplyOutsideExchanges(std::uint8_t replyCode);
    // The request frame is a step of an exchange, answered by its own reply only.
    static bool AsksForOwnReply(const BSTM& requestFrame);
    // True when the reply is the awaited one, which is then no longer awaited.
    bool Take(const LCmd& reply);
    void Clear() { awaited.reset(); }

private:
    struct Step {
        std::uint8_t code;
        std::optional<std::uint8_t> index;
    };
    static std::optional<Step> StepOf(const LCmd& request);

    std::optional<Step> awaited;
};
