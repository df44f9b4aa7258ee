#pragma once
// One room: its players in join order (the first is the master), the
// objects they instantiated, kept so a later joiner gets them too, and the
// players its master kicked out.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/rooms/RoomProtocol.h"

namespace rooms {

using engine::PlayerId;

struct NetObject {
    PlayerId owner = 0;
    uint32_t objectId = 0;
    std::vector<uint8_t> instantiated;  // the Instantiated packet as relayed
};

struct Room {
    std::string name;
    std::string lobby;
    uint8_t maxPlayers = 2;
    bool open = true;
    uint64_t sequence = 0;  // creation order
    uint32_t holder = 0;    // the master's IPv4 address, which the room counts against
    std::vector<PlayerId> players;
    std::vector<NetObject> objects;
    std::vector<PlayerId> kicked;

    PlayerId master() const { return players.empty() ? 0 : players.front(); }
    bool full() const { return players.size() >= maxPlayers; }
    bool has(PlayerId p) const { return std::find(players.begin(), players.end(), p) != players.end(); }
    bool wasKicked(PlayerId p) const { return std::find(kicked.begin(), kicked.end(), p) != kicked.end(); }
    const NetObject* object(PlayerId owner, uint32_t id) const {
        for (const NetObject& o : objects)
            if (o.owner == owner && o.objectId == id) return &o;
        return nullptr;
    }
    size_t objectsOf(PlayerId owner) const {
        return static_cast<size_t>(std::count_if(objects.begin(), objects.end(), [&](auto& o) { return o.owner == owner; }));
    }
};

}  // namespace rooms
