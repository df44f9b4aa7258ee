#pragma once
// Which install may post for a player, and the last post counter it used:
// trust on first use. The first keyed post of a player registers its key;
// from then on a post for that player needs a proof under that key and a
// counter above every one seen, so a replayed post counts once. A player
// without a key (old clients) posts as before. Entries come from the store on
// first use and are checked and taken under one lock, so two posts with the
// same counter cannot both pass. Thread-safe.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "ScoreStore.h"

namespace scoreserver {

class InstallKeys {
public:
    // The player's stored key and counter, nothing for a player not stored yet.
    // Called without the lock.
    using Load = std::function<std::optional<InstallKey>(const ScoreTable&, const std::string& idHash)>;
    // Returns once every post confirmed so far is in the store.
    using Settle = std::function<void()>;

    // A player's posts all pass here first, so a player without an entry has
    // no post on its way to the store, and is loaded at once, unless entries
    // were dropped: then the next load waits for the posts already confirmed.
    InstallKeys(Load load, Settle settle, size_t maxEntries = kMaxEntries)
        : load_(std::move(load)), settle_(std::move(settle)), maxEntries_(maxEntries) {}

    // "" when the post may be stored (its counter is taken); else why it may not.
    std::string admit(const ScoreTable& table, const PlayerPost& post);

    // Entries beyond this are dropped, all at once: they are found again in the store.
    static constexpr size_t kMaxEntries = 200'000;

private:
    Load load_;
    Settle settle_;
    size_t maxEntries_;
    uint64_t drops_ = 0, settledDrops_ = 0;  // times entries were dropped; of those, settled after
    std::mutex mutex_;
    std::unordered_map<std::string, InstallKey> known_;  // by table key + "|" + id hash
};

}  // namespace scoreserver
