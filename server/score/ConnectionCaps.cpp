/*
 * Counts open connections in all and per address under one mutex. take() checks both caps before
 * it counts anything, so a refusal leaves no trace, and each successful take() needs one
 * giveBack() with the same address.
 */
#include "ConnectionCaps.h"

namespace scoreserver {

const char* ConnectionCaps::take(const std::string& address) {
    std::lock_guard lock(mutex_);
    if (open_ >= max_) return "maxConnections reached";
    if (maxPerAddress_ > 0) {
        auto it = perAddress_.find(address);
        if (it != perAddress_.end() && it->second >= maxPerAddress_) return "maxConnectionsPerAddress reached";
        if (it == perAddress_.end()) it = perAddress_.emplace(address, 0).first;
        ++it->second;
    }
    ++open_;
    return nullptr;
}

void ConnectionCaps::giveBack(const std::string& address) {
    std::lock_guard lock(mutex_);
    --open_;
    if (maxPerAddress_ <= 0) return;
    auto it = perAddress_.find(address);
    // Dropped at zero, so the map does not grow with past clients.
    if (it != perAddress_.end() && --it->second <= 0) perAddress_.erase(it);
}

}  // namespace scoreserver
