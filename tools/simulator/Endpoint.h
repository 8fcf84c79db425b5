#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zpt550sim {

// True for dotted IPv4 addresses in 127.0.0.0/8.
bool IsLoopbackAddress(std::string_view address);

struct Endpoint {
    std::string address;
    std::uint16_t port = 0;
};

// "ADDR:PORT" with a loopback address ("localhost" stands for 127.0.0.1) and a port of
// 0 to 65535; otherwise nothing, with the reason in `error`.
std::optional<Endpoint> ParseTcpEndpoint(std::string_view text, std::string& error);

} // namespace zpt550sim
