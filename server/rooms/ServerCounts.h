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
    uint64_t queuedBytes = 0;  // held for all peers now, not yet taken by them
    uint64_t queuePeakBytes = 0;  // the most ever held for one peer
    uint64_t shed = 0;         // unreliable updates not queued for a backlogged peer
    uint64_t slowPeers = 0;    // peers cut off for a backlog over the cap
    uint64_t addressLimited = 0;  // peers and rooms refused for their address's limit
    uint64_t expiredRooms = 0;
    uint64_t kicked = 0;
};

class ServerCounters {
public:
    std::atomic<uint64_t> peers{0}, rooms{0}, received{0}, relayed{0}, malformed{0}, oversized{0}, rateLimited{0},
        refused{0}, queuedBytes{0}, queuePeakBytes{0}, shed{0}, slowPeers{0}, addressLimited{0}, expiredRooms{0},
        kicked{0};
    ServerCounts snapshot() const {
        return {peers.load(),       rooms.load(),          received.load(),     relayed.load(),
                malformed.load(),   oversized.load(),      rateLimited.load(),  refused.load(),
                queuedBytes.load(), queuePeakBytes.load(), shed.load(),         slowPeers.load(),
                addressLimited.load(), expiredRooms.load(), kicked.load()};
    }
};

}  // namespace rooms
