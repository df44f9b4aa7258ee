#pragma once
// Every room of the server, grouped by lobby. A lobby is one application id
// and game version, so players of different versions never see each other.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Room.h"
#include "platform/core/Random.h"
#include "platform/net/rooms/ServerPacket.h"

namespace rooms {

class RoomDirectory {
public:
    explicit RoomDirectory(uint64_t seed) : random_(seed) {}

    Room* find(std::string_view lobby, std::string_view name);
    // The open room with a free seat that has waited longest and passes `fits`, or nullptr.
    Room* findOpen(std::string_view lobby, const std::function<bool(const Room&)>& fits);
    // Nullptr when the name is taken. An empty name gets a unique generated one.
    Room* create(std::string_view lobby, std::string_view name, uint8_t maxPlayers);
    void remove(Room& room);
    // Up to `max` rooms of the lobby; views stay valid until the next change.
    void list(std::string_view lobby, size_t max, std::vector<engine::RoomInfo>& out) const;
    size_t size() const { return count_; }

private:
    using Rooms = std::map<std::string, std::unique_ptr<Room>, std::less<>>;
    std::string uniqueName(const Rooms& rooms);

    std::map<std::string, Rooms, std::less<>> lobbies_;
    engine::Random random_;
    uint64_t sequence_ = 0;
    size_t count_ = 0;
};

}  // namespace rooms
