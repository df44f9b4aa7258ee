#pragma once
// Which install may post for a player, and the last post counter it used:
// trust on first use. The first keyed post of a player registers its key;
// from then on a post for that player needs a proof under that key and a
// counter above every one seen, so a replayed post counts once. A player
// without a key (old clients) posts as before. Entries come from the store on
// first use and are checked and taken under one lock, so two posts with the
// same counter cannot both pass. Thread-safe.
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
    // Called without the lock; must see every post confirmed before the call.
    using Load = std::function<std::optional<InstallKey>(const ScoreTable&, const std::string& idHash)>;

    explicit InstallKeys(Load load) : load_(std::move(load)) {}

    // "" when the post may be stored (its counter is taken); else why it may not.
    std::string admit(const ScoreTable& table, const PlayerPost& post);

    // Entries beyond this are dropped, all at once: they are found again in the store.
    static constexpr size_t kMaxEntries = 200'000;

private:
    Load load_;
    std::mutex mutex_;
    std::unordered_map<std::string, InstallKey> known_;  // by table key + "|" + id hash
};

}  // namespace scoreserver
