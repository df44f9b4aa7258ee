/*
 * Turns HOST:PORT text into a RoomEndpoint, checking form only and not resolving the host.
 */
#include "platform/net/rooms/RoomEndpoint.h"

#include <charconv>

namespace engine {

std::optional<RoomEndpoint> parseRoomEndpoint(std::string_view text) {
    size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    std::string_view port = text.substr(colon + 1);
    // "::1:7400" splits at its last colon, leaving "::1" here to be refused.
    if (host.find_first_of(":[] ") != std::string_view::npos) return std::nullopt;
    unsigned value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops quietly at a non-digit: "74x" yields 74, so the end pointer must match too.
    if (error != std::errc() || end != port.data() + port.size() || value > 65535) return std::nullopt;
    return RoomEndpoint{std::string(host), static_cast<uint16_t>(value)};
}

}  // namespace engine
