#include "simulator/Endpoint.h"

#include <arpa/inet.h>
#include <charconv>

namespace zpt550sim {

bool IsLoopbackAddress(std::string_view address)
{
    in_addr parsed{};
    const std::string text(address);
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127;
}

std::optional<Endpoint> ParseTcpEndpoint(std::string_view text, std::string& error)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        error = std::string("expected ADDRESS:PORT, got \"").append(text).append("\"");
        return std::nullopt;
    }
    Endpoint endpoint;
    endpoint.address = std::string(text.substr(0, colon));
    if (endpoint.address == "localhost")
        endpoint.address = "127.0.0.1";
    if (!IsLoopbackAddress(endpoint.address)) {
        error = std::string("refusing \"")
                    .append(text.substr(0, colon))
                    .append("\": the simulator serves loopback addresses (127.0.0.0/8) only");
        return std::nullopt;
    }
    const std::string_view port = text.substr(colon + 1);
    unsigned value = 0;
    // from_chars stops at the first non-digit and takes no sign, so "80x" leaves end short of the
    // text's end and "-1" fails; a number too large for unsigned reports an error instead of
    // wrapping.
    const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || failure != std::errc() || end != port.data() + port.size() || value > 65535) {
        error = std::string("\"").append(port).append("\" is no port number (0 to 65535)");
        return std::nullopt;
    }
    endpoint.port = static_cast<std::uint16_t>(value);
    return endpoint;
}

} // namespace zpt550sim
