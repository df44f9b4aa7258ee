#pragma once
// What the room server has seen and refused, for operators and tests.
#include <atomic>
#include <cstdint>

namespace rooms {

struct ServerCounts {
    uint64_t peers = 0;
    uint64_t rooms = 0;
    uint64_t received = 0;
    uint64_t relayed = 0;
    uint64_t malformed = 0;    // undecodable, wrong version, wrong channel
    uint64_t oversized = 0;
    uint64_t rateLimited = 0;
    uint64_t refused = 0;      // well-formed but not allowed: not in a room, not master, unknown object...
};

class ServerCounters {
public:
    std::atomic<uint64_t> peers{0}, rooms{0}, received{0}, relayed{0}, malformed{0}, oversized{0}, rateLimited{0},
        refused{0};
    ServerCounts snapshot() const {
        return {peers.load(), rooms.load(), received.load(), relayed.load(), malformed.load(), oversized.load(),
                rateLimited.load(), refused.load()};
    }
};

}  // namespace rooms
