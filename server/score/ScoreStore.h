#pragma once
// Where players are kept: one interface over SQLite and PostgreSQL. Tables are
// named only by the fixed names of scoreTables(); no text from a request ever
// becomes part of an SQL statement. Methods may be called from any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scoreserver {

struct ServerSettings;

// Thrown when the database cannot be reached at all, as opposed to refusing
// one batch: trying its posts one by one would only fail again.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A client's table key and the table it stands for.
struct ScoreTable {
    std::string_view key;
    std::string_view name;
};
std::span<const ScoreTable> scoreTables();
const ScoreTable* findScoreTable(std::string_view key);

struct PlayerPost {
    std::string idHash;   // keyed hash of the device identifier
    std::string name;     // cleaned
    std::string avatar;   // "Null" or an http/https address
    std::string country;  // two upper-case letters or "Null"
    int64_t score = 0;    // kept as the maximum of all posts
    int64_t win = 0, lose = 0, fail = 0;  // added to the totals
    int64_t time = 0;     // seconds since the epoch
    std::string installKey;  // the install's public key in hex, "" when the post carried none
    int64_t counter = 0;     // the install's post counter; 0 without a key
};

// The install a player's posts must come from: its public key in hex ("" for
// a player of an old client) and the highest post counter stored.
struct InstallKey {
    std::string publicKey;
    int64_t counter = 0;
};

struct ListRow {
    std::string name;
    std::string avatar;
    int64_t value = 0;
    std::string idHash;  // never sent: a reply names a player by its tag (PlayerTags)
};

// Where a player stands: positions counted as the lists order players (ties
// by id hash), 1 for the best; 0 where the player is in no such list.
struct PlayerStanding {
    int64_t score = 0;
    int64_t win = 0;
    int64_t worldRank = 0;
    int64_t countryRank = 0;  // among the players of the player's country; a player without one: the world rank
    int64_t multiplayerRank = 0;  // 0 before the first race
};

enum class Ranking { Score, Multiplayer };

struct ListQuery {
    const ScoreTable* table = nullptr;
    Ranking ranking = Ranking::Score;
    std::optional<std::string> country;  // only for Ranking::Score
    int limit = 30;
};

class ScoreStore {
public:
    // Totals stop here: the game counts them in 32 bits.
    static constexpr int64_t kMaxTotal = 2'147'483'647;

    virtual ~ScoreStore() = default;
    virtual std::string_view engineName() const = 0;
    // All posts in one transaction; at most one post per player. Throws on failure.
    virtual void applyPosts(const ScoreTable& table, std::span<const PlayerPost> posts) = 0;
    // Best first. Throws on failure.
    virtual std::vector<ListRow> topList(const ListQuery& query) = 0;
    virtual bool healthy() = 0;
    // The player's install key, nothing for a player not stored. Throws on failure.
    virtual std::optional<InstallKey> installKey(const ScoreTable& table, const std::string& idHash) = 0;
    // Nothing for a player not stored. Throws on failure.
    virtual std::optional<PlayerStanding> standing(const ScoreTable& table, const std::string& idHash) = 0;
    // The players whose id hash begins with one of `prefixes` (best score
    // first, as the world list), each at most once. Throws on failure.
    virtual std::vector<ListRow> playersByPrefix(const ScoreTable& table, std::span<const std::string> prefixes) = 0;
    // How many applyPosts calls may run at once.
    virtual int concurrentWriters() const { return 1; }
};

// Opens (and creates or migrates) the database the settings name. Throws
// std::runtime_error with a message meant for the operator.
std::unique_ptr<ScoreStore> openStore(const ServerSettings& settings);

}  // namespace scoreserver
