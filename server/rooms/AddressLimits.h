#pragma once
// Peers and rooms counted per IPv4 address, so that one machine cannot take
// every peer slot or every room of the server.
#include <cstdint>
#include <unordered_map>

namespace rooms {

class AddressLimits {
public:
    AddressLimits(uint32_t maxPeers, uint32_t maxRooms) : maxPeers_(maxPeers), maxRooms_(maxRooms) {}

    // Counts a peer; false, and nothing counted, when the address is at its limit.
    bool admitPeer(uint32_t host);
    void releasePeer(uint32_t host);
    bool mayHoldRoom(uint32_t host) const;
    void holdRoom(uint32_t host);
    void releaseRoom(uint32_t host);

private:
    struct Use {
        uint32_t peers = 0;
        uint32_t rooms = 0;
    };
    void forgetIfUnused(uint32_t host);

    uint32_t maxPeers_;
    uint32_t maxRooms_;
    std::unordered_map<uint32_t, Use> uses_;
};

}  // namespace rooms
