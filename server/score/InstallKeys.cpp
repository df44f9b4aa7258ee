/*
 * Decides under one lock whether a post's install key and counter are acceptable, loading unknown
 * players from the store with the lock released in between.
 */
#include "InstallKeys.h"

#include <algorithm>

namespace scoreserver {

std::string InstallKeys::admit(const ScoreTable& table, const PlayerPost& post) {
    const std::string key = std::string(table.key) + "|" + post.idHash;
    std::unique_lock lock(mutex_);
    auto it = known_.find(key);
    if (it == known_.end()) {
        const uint64_t drops = drops_;
        const bool settle = settledDrops_ < drops;
        lock.unlock();
        if (settle) settle_();  // a dropped player's last post may not be stored yet
        InstallKey stored = load_(table, post.idHash).value_or(InstallKey{});
        lock.lock();
        // Records the count read before the lock was released: entries dropped during settle_()
        // leave drops_ higher, so the next load settles again.
        if (settle) settledDrops_ = std::max(settledDrops_, drops);
        if (known_.size() >= maxEntries_) {
            known_.clear();
            ++drops_;
        }
        // Another thread may have added the player meanwhile; try_emplace keeps that entry, whose
        // counter may be newer than the one loaded.
        it = known_.try_emplace(key, std::move(stored)).first;
    }
    InstallKey& k = it->second;
    if (k.publicKey.empty()) {
        if (post.installKey.empty()) return "";  // a player of an old client
        k = {post.installKey, post.counter};      // the first keyed post registers its install
        return "";
    }
    if (post.installKey.empty()) return "the player's posts need a proof from its install";
    if (post.installKey != k.publicKey) return "the proof is from another install than the player's";
    if (post.counter <= k.counter) return "the post counter was seen already (a replay)";
    k.counter = post.counter;
    return "";
}

}  // namespace scoreserver
