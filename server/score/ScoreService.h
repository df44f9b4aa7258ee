#pragma once
// The score server's protocol, apart from HTTP: each request body in, the
// exact reply out. Replies are plain text as the game reads them: "Done" for a
// stored post, list rows "name;avatar;value" joined by LF (no CR, no empty
// line, no final LF), best first, "null" for an empty list, and "Error" for
// any request that breaks a rule. A list asked for with "tags=1", and the
// friends list, add each player's tag as a fourth field.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "GoalCatalogue.h"
#include "IdHasher.h"
#include "InstallKeys.h"
#include "ListCache.h"
#include "PostIntake.h"
#include "PlayerTags.h"
#include "PostRules.h"
#include "ScoreStore.h"

namespace scoreserver {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::string problem;  // for the log: why the request was refused, "" when it was not
};

// "Error" with the status, and why for the log.
Reply refused(std::string problem, int status = 400);

enum class ListKind { World, Country, Multiplayer };

struct ServiceConfig {
    PostLimits post;
    size_t maxFieldBytes = 256;
    std::chrono::milliseconds listCacheAge{1000};
    std::string idHashKey;
    int64_t goalDayOffset = 0;  // days added to today when choosing the daily goals (tests)
};

class ScoreService {
public:
    using Clock = std::function<int64_t()>;  // seconds since the epoch

    ScoreService(ScoreStore& store, PostIntake& posts, GoalCatalogue goals, std::string remoteSettings,
                 const ServiceConfig& config, Clock clock);

    // `client`: the address the request came from; a list waits for the posts confirmed to it.
    Reply post(std::string_view body, std::string_view client);
    Reply list(ListKind kind, std::string_view body, std::string_view client);
    // "WORLD;COUNTRY;MULTIPLAYER;TAG;SCORE;WINS" for the player of `idUser`
    // (ranks as PlayerStanding counts them), "null" for a player not stored.
    Reply rank(std::string_view body, std::string_view client);
    // The players of the tags in "friend1" ... "friend30", and the player of
    // `idUser` when given, as a tagged list, best score first.
    Reply friends(std::string_view body, std::string_view client);
    Reply missions(std::string_view body);
    Reply challenges(std::string_view body);
    Reply remoteSettings() const;
    Reply health();

    static constexpr int kMaxLimit = 30;
    static constexpr int kMaxFriends = 30;

private:
    Reply goal(std::string_view body, std::string_view table, bool mission);

    ScoreStore& store_;
    PostIntake& posts_;
    GoalCatalogue goals_;
    std::string remoteSettings_;
    ServiceConfig config_;
    IdHasher hasher_;
    PlayerTags tags_;
    Clock clock_;
    ListCache lists_;
    InstallKeys keys_;
};

// The list text exactly as sent; with `tags`, each row ends in its player's tag.
std::string formatList(const std::vector<ListRow>& rows, const PlayerTags* tags = nullptr);

}  // namespace scoreserver
