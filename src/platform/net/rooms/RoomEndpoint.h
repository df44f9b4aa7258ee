#pragma once
// "HOST:PORT" as the room server's --listen and the game's --room-server take it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct RoomEndpoint {
    std::string host;
    uint16_t port = 0;
    std::string text() const { return host + ":" + std::to_string(port); }
};

// Nothing for a missing host, a port outside 0..65535 or an IPv6 literal
// (the transport speaks IPv4 only). Port 0 asks the system for a free one.
std::optional<RoomEndpoint> parseRoomEndpoint(std::string_view text);

}  // namespace engine
