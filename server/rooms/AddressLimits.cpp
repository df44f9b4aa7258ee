/*
 * Keeps peer and room counts for each address and drops an address's entry as soon as both are
 * zero, so the map holds only addresses in use.
 */
#include "AddressLimits.h"

#include <cassert>

namespace rooms {

bool AddressLimits::admitPeer(uint32_t host) {
    Use& use = uses_[host];
    if (use.peers >= maxPeers_) {
        // The lookup above may just have made an empty entry, as happens with a limit of 0; it
        // must not stay behind.
        forgetIfUnused(host);
        return false;
    }
    ++use.peers;
    return true;
}

void AddressLimits::releasePeer(uint32_t host) {
    auto it = uses_.find(host);
    assert(it != uses_.end() && it->second.peers > 0);
    --it->second.peers;
    forgetIfUnused(host);
}

bool AddressLimits::mayHoldRoom(uint32_t host) const {
    auto it = uses_.find(host);
    return it == uses_.end() || it->second.rooms < maxRooms_;
}

void AddressLimits::holdRoom(uint32_t host) { ++uses_[host].rooms; }

void AddressLimits::releaseRoom(uint32_t host) {
    auto it = uses_.find(host);
    assert(it != uses_.end() && it->second.rooms > 0);
    --it->second.rooms;
    forgetIfUnused(host);
}

void AddressLimits::forgetIfUnused(uint32_t host) {
    auto it = uses_.find(host);
    if (it != uses_.end() && it->second.peers == 0 && it->second.rooms == 0) uses_.erase(it);
}

}  // namespace rooms
