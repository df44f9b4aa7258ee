#include "InstallKeys.h"

namespace scoreserver {

std::string InstallKeys::admit(const ScoreTable& table, const PlayerPost& post) {
    const std::string key = std::string(table.key) + "|" + post.idHash;
    std::unique_lock lock(mutex_);
    auto it = known_.find(key);
    if (it == known_.end()) {
        lock.unlock();
        InstallKey stored = load_(table, post.idHash).value_or(InstallKey{});
        lock.lock();
        if (known_.size() >= kMaxEntries) known_.clear();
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
